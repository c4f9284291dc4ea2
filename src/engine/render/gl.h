#pragma once

// For the engine's own source files only. The context lasts until the process ends, so GL objects may be kept for good.
#include <GLES3/gl3.h>

#include <string_view>

namespace kv {
class Image;
}

namespace kv::gl {

/// Puts the version and a default precision before each source. Throws `std::runtime_error` with the compiler's log.
GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);

/// Premultiplied and mipmapped; v = 0 is the top row. Made on first use, with every binding left as it was.
GLuint TextureOf(const Image& image);
/// Frees the textures whose images are gone.
void FreeUnusedTextures();

void CountDrawCall();
/// The count since the last call.
int TakeDrawCalls();

/// Switches a capability on or off.
void Set(GLenum capability, bool enabled);

}  // namespace kv::gl
