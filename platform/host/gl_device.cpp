#include "platform/host/gl_device.h"

#include <cstddef>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace platform {
namespace {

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

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class V>
void DescribeAttribute(Attribute attribute, int count, std::size_t offset) {
  const auto location = static_cast<GLuint>(attribute);
  const bool bytes = attribute == Attribute::Color;
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, sizeof(V),
                        Offset(offset));
}

template <class Buffers>
void CreateAndBind(Buffers& buffers) {
  glGenVertexArrays(1, &buffers.array);
  glGenBuffers(1, &buffers.vertices);
  glGenBuffers(1, &buffers.indices);
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
}

template <class Buffers, class Source>
void FillAndBind(const Buffers& buffers, const Source& source) {
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBufferData(GL_ARRAY_BUFFER, source.Vertices().size_bytes(), source.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, source.Indices().size_bytes(), source.Indices().data(),
               GL_STREAM_DRAW);
}

void DrawTriangles(std::uint32_t firstIndex, std::uint32_t count) {
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(std::uint32_t)));
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Scissor(const std::optional<PixelBox>& box) {
  Switch(GL_SCISSOR_TEST, box.has_value());
  if (box) glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool FillsWindow(const Frame& frame, const View& view) {
  return view.viewport == PixelBox{0, 0, frame.Width(), frame.Height()};
}

}  // namespace

GlDevice::GlDevice() : overlayProgram_("the overlay shader", kOverlayShader) {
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
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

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
}

void GlDevice::Draw(const Frame& frame, std::optional<PixelBox> only, bool keeps) {
  textures_.FreeUnused();
  const int width = frame.Width(), height = frame.Height();
  if (only == PixelBox{0, 0, width, height}) only.reset();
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
  only_ = inPart ? only : std::nullopt;
  ClipTo({});
  const auto views = frame.Views();
  if (!frame.overlay.HidesScene() && (views.empty() || !FillsWindow(frame, views.front()))) {
    ClearTo(Color::Black());
  }
  if (!views.empty()) FillAndBind(scene_, frame);
  for (const View& view : views) DrawView(frame, view);
  DrawOverlay(frame);
  if (!keeps) return;
  if (overBack) {  // The copy is not needed while the window keeps the frame itself.
    canvas_.kept = false;
    canvas_.partAsked = true;
    return;
  }
  // Where parts are drawn, more are likely to follow; while frames change throughout, nothing is kept.
  canvas_.kept = inPart || only || canvas_.partAsked;
  if (canvas_.kept) Copy(0, canvas_.framebuffer, width, height, only_);
  canvas_.partAsked = only.has_value();
}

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

void GlDevice::DrawView(const Frame& frame, const View& view) {
  const PixelBox& box = view.viewport;
  glViewport(box.x, box.y, box.width, box.height);
  // A clear that is clipped takes the slow road on a software renderer, even when it clips nothing.
  ClipTo(FillsWindow(frame, view) ? std::nullopt : std::optional(box));

  auto items = frame.Items(view);
  if (view.stillCount > 0 && &view == &frame.Views().front()) {
    CopyStillLayer(frame, view);
    items = items.subspan(view.stillCount);
  } else {
    ClearTo(view.background);
  }
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawItems(frame, view, items);
}

void GlDevice::CopyStillLayer(const Frame& frame, const View& view) {
  const int width = frame.Width(), height = frame.Height();
  glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
  if (still_.width != width || still_.height != height) {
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
    DrawItems(frame, view, frame.Items(view).first(view.stillCount));
    ClipTo(box);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::DrawItems(const Frame& frame, const View& view, std::span<const DrawItem> items) {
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
  const auto [entry, isNew] = programs_.try_emplace(&code);
  auto& program = entry->second;
  if (isNew) Guarded([&] { program = std::make_unique<GlProgram>(code.name, code.text); });
  return program.get();
}

}  // namespace platform
