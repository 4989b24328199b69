/*
 * Keeps the set of OpenGL calls in a single macro list that is expanded twice: here into one
 * function pointer member per row, and in GlFunctions.cpp into one lookup per row. Control starts
 * with Load, which must succeed while a context is current before a caller goes through a member;
 * from then on a call such as gl.Viewport(0, 0, 64, 64) goes straight to the resolved function.
 * The users shown take the table by const reference, so they can call through it but not change
 * it. Nothing here owns or frees a GL object or the context.
 */
#pragma once

#include <GL/glcorearb.h>

#include <string>

namespace Vantrel::Platform
{

// The OpenGL 3.3 core entry points the renderer uses, resolved at run time through SDL (the program does not
// link the GL library itself, so the headless server carries no GL dependency). Valid while the context they
// were loaded for is current.
struct GlFunctions
{
// Each row gives the pointer type from glcorearb.h and the call's name without its gl prefix. The
// name does two jobs: it becomes the member's name and, stringised, the symbol looked up, so
// X(PFNGLVIEWPORTPROC, Viewport) yields the member Viewport and a search for glViewport. The type
// must belong to the same function, because Load casts the address to it and the compiler cannot
// tell a mismatch. To add a call, add a row; both expansions pick it up. Every row but the last
// ends in a backslash, and each is mandatory: one unresolved name fails Load.
#define VANTREL_GL_FUNCTIONS(X)                                                                              \
    X(PFNGLVIEWPORTPROC, Viewport)                                                                           \
    X(PFNGLSCISSORPROC, Scissor)                                                                             \
    X(PFNGLENABLEPROC, Enable)                                                                               \
    X(PFNGLDISABLEPROC, Disable)                                                                             \
    X(PFNGLCLEARPROC, Clear)                                                                                 \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                       \
    X(PFNGLCLEARDEPTHPROC, ClearDepth)                                                                       \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                         \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                         \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                                         \
    X(PFNGLCULLFACEPROC, CullFace)                                                                           \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                                         \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                       \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                                                       \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                     \
    X(PFNGLGETERRORPROC, GetError)                                                                           \
    X(PFNGLGETSTRINGPROC, GetString)                                                                         \
    X(PFNGLFINISHPROC, Finish)                                                                               \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                               \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                     \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                       \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                                                 \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                 \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                 \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                     \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                           \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                 \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                         \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                       \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                       \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                       \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                           \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                         \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                                                         \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                             \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                       \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                             \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                 \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                       \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                       \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                                                 \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                             \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                                     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                       \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                                                 \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                         \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                             \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                       \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                                   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                               \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

// Turns a row into a declaration: X(PFNGLCLEARPROC, Clear) becomes a member Clear of type
// PFNGLCLEARPROC, set to nullptr. The initialiser gives a table that has not been loaded null
// pointers instead of indeterminate ones; calling through a null member is still undefined
// behaviour, so Load has to come first. Since the semicolon is part of this macro, the list needs
// no separators between its rows. The helper is undefined right after use, while
// VANTREL_GL_FUNCTIONS stays defined for GlFunctions.cpp to expand with its own helper.
#define VANTREL_GL_MEMBER(type, name) type name = nullptr;
    // The members are declared in row order, the same order in which Load fills them. When Load
    // stops at a row, the members before it hold addresses, the failing one is null and the ones
    // after it keep what they had, which is null on a first attempt; a table whose Load returned
    // false is therefore only partly filled and must not be drawn with. The addresses live in this
    // object, and CanvasPainter keeps a reference to it, not a copy, so the table has to outlive
    // each painter built on it.
    VANTREL_GL_FUNCTIONS(VANTREL_GL_MEMBER)
#undef VANTREL_GL_MEMBER

    // Resolves every entry point for the current context; false (naming the first missing one) otherwise.
    bool Load(std::string& error);
};

} // namespace Vantrel::Platform
