#pragma once

#include "engine/core/component.h"

namespace kv {

/// A full-screen panel that is simply there or not.
class BasePanel : public Component {
public:
    virtual void Show() { Self().SetActive(true); }
    virtual void Hide() { Self().SetActive(false); }
};

}  // namespace kv
