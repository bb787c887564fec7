/*
 * Draws a frame into the window: warm-ups first, then the views in order, then the overlay on top.
 * The scene's geometry is uploaded in one go, and each item draws a range of it. Where a part is
 * enough, the last frame is left or put back in the window and only_ narrows the clipping that
 * goes through ClipTo. The first view's still items are drawn into a framebuffer of their own and
 * copied from there until their key or the frame's size changes. Helpers lean on GL state their
 * callers set, so the order of calls matters.
 */
#include "platform/host/gl_device.h"

#include <cstddef>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace platform {
namespace {

// uModel alone places the overlay, so uViewProjection plays no part here. The sampler is the
// program's only one and so gets unit 0, where DrawOverlay binds each batch's texture.
constexpr const char* kOverlayShader = R"(
uniform sampler2D _Texture;
VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uModel * vec4(aPosition.xy, 0.0, 1.0);
}
#else
void main() { oColor = texture(_Texture, vUv) * vColor; }
#endif
)";

// GL takes an offset into the bound buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Describes one attribute of V in the buffer and vertex array bound now, so it must follow
// CreateAndBind. Colours are bytes and are normalised: 255 reaches the shader as 1.0.
template <class V>
void DescribeAttribute(Attribute attribute, int count, std::size_t offset) {
  const auto location = static_cast<GLuint>(attribute);
  const bool bytes = attribute == Attribute::Color;
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, sizeof(V),
                        Offset(offset));
}

// The array is bound first, as it records the index buffer bound after it.
template <class Buffers>
void CreateAndBind(Buffers& buffers) {
  glGenVertexArrays(1, &buffers.array);
  glGenBuffers(1, &buffers.vertices);
  glGenBuffers(1, &buffers.indices);
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
}

// The vertex array brings its index buffer along, but the GL_ARRAY_BUFFER binding is no part of it
// and must be set before the upload.
template <class Buffers, class Source>
void FillAndBind(const Buffers& buffers, const Source& source) {
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBufferData(GL_ARRAY_BUFFER, source.Vertices().size_bytes(), source.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, source.Indices().size_bytes(), source.Indices().data(),
               GL_STREAM_DRAW);
}

void DrawTriangles(std::uint32_t firstIndex, std::uint32_t count) {
  // The first index is turned into bytes: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(std::uint32_t)));
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Scissor(const std::optional<PixelBox>& box) {
  Switch(GL_SCISSOR_TEST, box.has_value());
  if (box) glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

// {0, 0, 100, 50} and {80, 40, 60, 60} give {80, 40, 20, 10}. Boxes apart give a negative width or
// height, which GL would refuse, so Scissor makes it 0 and everything is clipped away.
PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Drivers compile apart for sizes that are powers of two, which neither windows nor art are as a rule.
constexpr int kRehearsalPixels = 3;

bool FillsWindow(const Frame& frame, const View& view) {
  return view.viewport == PixelBox{0, 0, frame.Width(), frame.Height()};
}

}  // namespace

GlDevice::Rehearsal GlDevice::MakeRehearsal() {
  Rehearsal rehearsal;
  CreateAndBind(rehearsal.triangle);
  DescribeAttribute<Vertex>(Attribute::Position, 3, offsetof(Vertex, position));
  DescribeAttribute<Vertex>(Attribute::Normal, 3, offsetof(Vertex, normal));
  DescribeAttribute<Vertex>(Attribute::Uv, 2, offsetof(Vertex, uv));
  DescribeAttribute<Vertex>(Attribute::Color, 4, offsetof(Vertex, color));
  // The edge from (3, -1) to (-1, 3) runs through (1, 1), so one triangle covers the whole clip
  // square, with uv from 0 to 1 across it.
  const Vertex vertices[] = {{{-1, -1, 0}, {0, 0, 1}, {0, 0}, {}},
                             {{3, -1, 0}, {0, 0, 1}, {2, 0}, {}},
                             {{-1, 3, 0}, {0, 0, 1}, {0, 2}, {}}};
  const std::uint32_t indices[] = {0, 1, 2};
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);

  // Of the same kind as the still layer.
  glGenFramebuffers(1, &rehearsal.framebuffer);
  glGenRenderbuffers(1, &rehearsal.pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, rehearsal.framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, rehearsal.pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kRehearsalPixels, kRehearsalPixels);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rehearsal.pixels);
  return rehearsal;
}

// Unlike a material's shader, the overlay's is not guarded: if it fails to compile, the error
// leaves the constructor.
GlDevice::GlDevice()
    : overlayProgram_("the overlay shader", kOverlayShader),
      pictureStandIn_(kRehearsalPixels, kRehearsalPixels, PixelFormat::Rgba,
                      std::vector<std::uint8_t>(4 * kRehearsalPixels * kRehearsalPixels, 255)) {
  CreateAndBind(scene_);
  DescribeAttribute<Vertex>(Attribute::Position, 3, offsetof(Vertex, position));
  DescribeAttribute<Vertex>(Attribute::Normal, 3, offsetof(Vertex, normal));
  DescribeAttribute<Vertex>(Attribute::Uv, 2, offsetof(Vertex, uv));
  DescribeAttribute<Vertex>(Attribute::Color, 4, offsetof(Vertex, color));
  CreateAndBind(overlay_);
  DescribeAttribute<DrawVertex>(Attribute::Position, 2, offsetof(DrawVertex, x));
  DescribeAttribute<DrawVertex>(Attribute::Uv, 2, offsetof(DrawVertex, u));
  DescribeAttribute<DrawVertex>(Attribute::Color, 4, offsetof(DrawVertex, color));

  glGenFramebuffers(1, &still_.framebuffer);
  glGenRenderbuffers(1, &still_.pixels);
  glGenFramebuffers(1, &canvas_.framebuffer);
  glGenRenderbuffers(1, &canvas_.pixels);
  // Blending adds the source colour as it is, so shaders must put out colours already multiplied
  // by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

// The programs and textures are freed by their members' own destructors after this body, so the
// context must outlast those too.
GlDevice::~GlDevice() {
  for (const Buffers& buffers : {scene_, overlay_}) {
    glDeleteVertexArrays(1, &buffers.array);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
  }
  glDeleteFramebuffers(1, &still_.framebuffer);
  glDeleteRenderbuffers(1, &still_.pixels);
  glDeleteFramebuffers(1, &canvas_.framebuffer);
  glDeleteRenderbuffers(1, &canvas_.pixels);
  if (rehearsal_) {
    glDeleteVertexArrays(1, &rehearsal_->triangle.array);
    glDeleteBuffers(1, &rehearsal_->triangle.vertices);
    glDeleteBuffers(1, &rehearsal_->triangle.indices);
    glDeleteFramebuffers(1, &rehearsal_->framebuffer);
    glDeleteRenderbuffers(1, &rehearsal_->pixels);
  }
}

void GlDevice::Draw(const Frame& frame, std::optional<PixelBox> only, bool keeps) {
  textures_.FreeUnused();
  // A part's box belongs to the frame it was asked for, not to the warm-ups before it.
  only_.reset();
  for (const DrawItem& item : frame.warmUps) WarmUp(frame, item);
  const int width = frame.Width(), height = frame.Height();
  if (only == PixelBox{0, 0, width, height}) only.reset();
  // The claim on the back buffer holds for one Draw, since this one changes what is there.
  bool backKept = std::exchange(backKept_, false);
  if (canvas_.width != width || canvas_.height != height) {
    Fit(canvas_, width, height);
    canvas_.kept = backKept = false;
  }
  // A software renderer rounds a little differently in a framebuffer of its own, so even a part is drawn
  // in the window, over the last frame.
  const bool overBack = keeps && only && backKept;
  const bool inPart = overBack || (keeps && only && canvas_.kept);
  if (inPart && !overBack) Copy(canvas_.framebuffer, 0, width, height, std::nullopt);
  // From here ClipTo keeps everything inside the part; a part with no last frame to lie over is
  // drawn whole.
  only_ = inPart ? only : std::nullopt;
  ClipTo({});
  const auto views = frame.Views();
  if (!frame.overlay.HidesScene() && (views.empty() || !FillsWindow(frame, views.front()))) {
    ClearTo(Color::Black());
  }
  if (!views.empty()) FillAndBind(scene_, frame);
  for (const View& view : views) DrawView(frame, view);
  DrawOverlay(frame);
  // canvas_ is left as it was, still holding the frame before this one if it held one.
  if (!keeps) return;
  if (overBack) {  // The copy is not needed while the window keeps the frame itself.
    canvas_.kept = false;
    canvas_.partAsked = true;
    return;
  }
  // Where parts are drawn, more are likely to follow; while frames change throughout, nothing is kept.
  canvas_.kept = inPart || only || canvas_.partAsked;
  // In a part, the canvas already holds the rest, so the box is enough. After a part, one whole
  // frame is still copied; a second in a row is not, as partAsked has gone false by then.
  if (canvas_.kept) Copy(0, canvas_.framebuffer, width, height, only_);
  canvas_.partAsked = only.has_value();
}

// A blit obeys the scissor box, so the full size can be given throughout. Leaves that box set and
// the window bound for both reading and drawing.
void GlDevice::Copy(GLuint from, GLuint to, int width, int height, const std::optional<PixelBox>& box) {
  Scissor(box);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::Fit(Canvas& canvas, int width, int height) {
  canvas.width = width;
  canvas.height = height;
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, canvas.pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvas.pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::ClipTo(std::optional<PixelBox> box) const {
  // No box means the whole window, so within a part the part itself is the box.
  if (only_) box = box ? Intersection(*box, *only_) : *only_;
  Scissor(box);
}

void GlDevice::ReadPixels(int width, int height, std::vector<std::uint8_t>& pixels) const {
  pixels.resize(static_cast<std::size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A driver compiles for the target too, so a pass is drawn where it will be: a still pass in a small still
// layer, any other in the window's corner, which the frame then covers.
void GlDevice::WarmUp(const Frame& frame, const DrawItem& item) {
  const GlProgram* program = ProgramFor(*item.pass->code);
  if (!program) return;
  if (!rehearsal_) rehearsal_ = MakeRehearsal();
  glBindFramebuffer(GL_FRAMEBUFFER, item.pass->still ? rehearsal_->framebuffer : 0);
  glBindVertexArray(rehearsal_->triangle.array);
  glViewport(0, 0, kRehearsalPixels, kRehearsalPixels);
  ClipTo(PixelBox{0, 0, kRehearsalPixels, kRehearsalPixels});
  View view;
  view.viewProjection = Matrix4x4::Identity();
  // With w at 0 the eye is a direction, here straight along the triangle's normals.
  view.eye = {0, 0, 1, 0};
  program->Use();
  program->SetView(view, frame.lighting);
  Switch(GL_BLEND, item.pass->blend);
  Switch(GL_DEPTH_TEST, item.pass->depth != DepthUse::Ignore);
  glDepthMask(item.pass->depth == DepthUse::Write);
  program->SetModel(Matrix4x4::Identity());
  SetProperties(*program, item);
  DrawTriangles(0, 3);
  // Drivers compile for the kind of texture too: the white one stands for none, this one for a picture.
  bool samples = false;
  for (const GlProgram::Property& property : program->Properties()) {
    if (property.type != GL_SAMPLER_2D) continue;
    textures_.Bind(property.textureUnit, &pictureStandIn_);
    samples = true;
  }
  if (samples) DrawTriangles(0, 3);
  if (item.pass->still) {
    // The still layer's copy to the window is a draw of the driver's own.
    ClipTo({});
    // Binding GL_FRAMEBUFFER set both ends; this moves the drawing end alone, so the small layer
    // is still the one read.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, kRehearsalPixels, kRehearsalPixels, 0, 0, kRehearsalPixels, kRehearsalPixels,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::DrawView(const Frame& frame, const View& view) {
  const PixelBox& box = view.viewport;
  glViewport(box.x, box.y, box.width, box.height);
  // A clear that is clipped takes the slow road on a software renderer, even when it clips nothing.
  ClipTo(FillsWindow(frame, view) ? std::nullopt : std::optional(box));

  auto items = frame.Items(view);
  // There is one still layer, and it belongs to the first view; still items of another view are
  // drawn afresh with the rest.
  if (view.stillCount > 0 && &view == &frame.Views().front()) {
    CopyStillLayer(frame, view);
    items = items.subspan(view.stillCount);
  } else {
    ClearTo(view.background);
  }
  // The depth mask applies to clears too, and the last item drawn may have turned it off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawItems(frame, view, items);
}

void GlDevice::CopyStillLayer(const Frame& frame, const View& view) {
  const int width = frame.Width(), height = frame.Height();
  glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
  if (still_.width != width || still_.height != height) {
    // New storage has undefined contents, so the key is dropped and the layer drawn again below.
    still_ = {still_.framebuffer, still_.pixels, width, height, std::nullopt};
    glBindRenderbuffer(GL_RENDERBUFFER, still_.pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, still_.pixels);
  }
  const std::optional<PixelBox> box = FillsWindow(frame, view) ? std::nullopt : std::optional(view.viewport);
  if (still_.key != view.stillKey) {
    still_.key = view.stillKey;
    Scissor(box);  // The layer is kept for later frames, so it is drawn whole.
    ClearTo(view.background);
    // The layer has no depth buffer, so its items cover one another in the order they come.
    DrawItems(frame, view, frame.Items(view).first(view.stillCount));
    // Back within the part, as the copy to the window must not touch the rest.
    ClipTo(box);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::DrawItems(const Frame& frame, const View& view, std::span<const DrawItem> items) {
  // Uniforms stay with their program, so the view is set when the program changes and not for each
  // item. It starts null, as each call may bring another view.
  const GlProgram* inUse = nullptr;
  for (const DrawItem& item : items) {
    const GlProgram* program = ProgramFor(*item.pass->code);
    if (!program) continue;
    if (program != inUse) {
      inUse = program;
      program->Use();
      program->SetView(view, frame.lighting);
    }
    Switch(GL_BLEND, item.pass->blend);
    Switch(GL_DEPTH_TEST, item.pass->depth != DepthUse::Ignore);
    glDepthMask(item.pass->depth == DepthUse::Write);
    program->SetModel(item.model);
    SetProperties(*program, item);
    DrawTriangles(item.geometry.firstIndex, item.geometry.indexCount);
  }
}

void GlDevice::SetProperties(const GlProgram& program, const DrawItem& item) {
  for (const auto& [id, location, type, textureUnit] : program.Properties()) {
    if (type == GL_SAMPLER_2D) {
      // The item's own texture stands in for the material's main one; other samplers keep the
      // material's.
      const bool replaced = item.texture && id == Material::MainTextureId();
      textures_.Bind(textureUnit, replaced ? item.texture.get() : item.material->GetTexture(id).get());
      continue;
    }
    const Vector4 value = item.material->GetVector(id);
    if (type == GL_FLOAT) glUniform1f(location, value.x);
    if (type == GL_FLOAT_VEC4) glUniform4f(location, value.x, value.y, value.z, value.w);
  }
}

void GlDevice::DrawOverlay(const Frame& frame) {
  if (frame.overlay.Batches().empty()) return;
  FillAndBind(overlay_, frame.overlay);
  glViewport(0, 0, frame.Width(), frame.Height());
  glDisable(GL_DEPTH_TEST);
  overlayProgram_.Use();
  overlayProgram_.SetModel(Matrix4x4::Orthographic(0, frame.Width(), 0, frame.Height(), -1, 1));
  for (const DrawList::Batch& batch : frame.overlay.Batches()) {
    ClipTo(batch.clip);
    Switch(GL_BLEND, !batch.opaque);
    textures_.Bind(0, batch.texture.get());
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
}

const GlProgram* GlDevice::ProgramFor(const ShaderCode& code) {
  // The entry is made before compiling, so a shader that throws leaves null behind and is not
  // tried again. The key is the code's address, so a ShaderCode must stay put while the device
  // lives.
  const auto [entry, isNew] = programs_.try_emplace(&code);
  auto& program = entry->second;
  if (isNew) Guarded([&] { program = std::make_unique<GlProgram>(code.name, code.text); });
  return program.get();
}

}  // namespace platform
