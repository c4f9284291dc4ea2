/*
 * Compiles shader programs, keeps one GL texture for each image drawn, and counts draw calls.
 * `TextureOf` fills a table keyed by the image's address, and `FreeUnusedTextures` empties it of
 * images that have died. The table and the counter are plain globals without locks, so all calls
 * belong on the thread that holds the GL context.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/image.h"

namespace kv::gl {
namespace {

struct Texture {
    std::weak_ptr<const Image> image;  // also keeps the address from being reused
    GLuint name = 0;
};

std::unordered_map<const Image*, Texture> textures;
int drawCalls = 0;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // GLSL wants `#version` before anything else, so sources must not bring their own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

}  // namespace

GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
    return program;
}

GLuint TextureOf(const Image& image) {
    if (const auto found = textures.find(&image); found != textures.end()) return found->second.name;
    // This runs the image's own maker, which may itself draw, as icons do. It therefore comes
    // before the new texture is bound, and no reference into `textures` is held across it.
    const Image::Pixels pixels = image.MakePixels();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, bound);
    // The image must be owned by a `shared_ptr`. Otherwise the weak pointer is empty and the next
    // `FreeUnusedTextures` drops the texture.
    textures[&image] = {image.weak_from_this(), name};
    return name;
}

void FreeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) {
        // The entry holds just a number, so erasing it would not free the texture; GL has to be
        // told first.
        if (entry.second.image.expired()) glDeleteTextures(1, &entry.second.name);
        return entry.second.image.expired();
    });
}

void CountDrawCall() { ++drawCalls; }

// Reading also resets: a second call straight after gives 0.
int TakeDrawCalls() { return std::exchange(drawCalls, 0); }

void Set(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace kv::gl
