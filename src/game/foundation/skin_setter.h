#pragma once

namespace kv {

struct ShopData;

/// Something that shows the player's skin.
class ISkinSetter {
public:
    virtual ~ISkinSetter() = default;
    virtual void AssignSkin(const ShopData& shopData) = 0;
};

}  // namespace kv
