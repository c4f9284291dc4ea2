#include "drive/driver.h"

namespace kv {

void Driver::Enter(int) { throw DriveFailure("there is no home screen"); }

void Driver::Home() { throw DriveFailure("there is no home screen"); }

}  // namespace kv
