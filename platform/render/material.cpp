/*
 * Holds a material's shader passes and property values, and loads the shader text that the passes
 * name. Writes by name or id end in Edit, which finds or adds the property, and every edit calls
 * Touch for a new revision. Fields read from an asset go through the same functions as edits made
 * in code. Shader texts and property ids sit in tables shared by all materials, which only grow.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/registry.h"

namespace platform {
namespace {

// Scale in x and y, offset in z and w. These values leave texture coordinates as they are.
constexpr Vector4 kPlainTiling(1, 1, 0, 0);

// The vertex colour comes in premultiplied, so the tint's alpha scales all four channels: (0.5, 0,
// 0, 0.5) under a white tint of alpha 0.5 becomes (0.25, 0, 0, 0.25).
constexpr const char* kUnlitShader = R"(
uniform vec4 _Color;
uniform sampler2D _Texture;
uniform vec4 _TextureTiling;
VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef VERTEX
void main() {
  vUv = aUv * _TextureTiling.xy + _TextureTiling.zw;
  vColor = aColor * vec4(_Color.rgb, 1.0) * _Color.a;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() { oColor = texture(_Texture, vUv) * vColor; }
#endif
)";

const ShaderCode* Intern(std::string name, std::string text) {
  // A deque does not move its elements when it grows at the end, so pointers handed out earlier
  // stay valid. A vector would break them.
  static std::deque<ShaderCode> known;
  for (const ShaderCode& code : known) {
    // Only the text is compared, so a record keeps the name it was first given.
    if (code.text == text) return &code;
  }
  return &known.emplace_back(ShaderCode{std::move(name), std::move(text)});
}

const ShaderCode* ReadSources(const std::vector<std::string>& sources) {
  if (sources.empty()) return Intern("the unlit shader", kUnlitShader);
  std::string text;
  for (const std::string& source : sources) {
    const auto part = Resources::ReadFile(source + ".glsl");
    if (!part) throw AssetError("there is no " + source + ".glsl");
    // Restarts the line count for each source, so that a line in a compile error is counted from
    // the start of its own file.
    text += "#line 1\n" + *part + "\n";
  }
  return Intern(sources.back() + ".glsl", std::move(text));
}

}  // namespace

void ShaderPass::Describe(TypeBuilder<ShaderPass>& type) {
  type.Field("sources", &ShaderPass::sources)
      .Field("order", &ShaderPass::order)
      .Field("blend", &ShaderPass::blend)
      .Field("depth", &ShaderPass::depth)
      .Field("still", &ShaderPass::still);
}

template <class T>
void Material::Named<T>::Describe(TypeBuilder<Named>& type) {
  type.Field("name", &Named::name).Field("value", &Named::value);
}

template <class T>
void Material::SetValues(const std::vector<Named<T>>& values) {
  for (const auto& [name, value] : values) {
    if constexpr (std::is_same_v<T, float>) {
      SetFloat(name, value);
    } else {
      SetVector(name, Vector4(value));
    }
  }
}

void Material::Describe(TypeBuilder<Material>& type) {
  // CopyFrom replaces passes and properties alike, so the base has to be applied before the other
  // fields or it would wipe them out.
  type.Property("base", &Material::Base, &Material::SetBase)
      .Property("passes", &Material::Passes, &Material::SetPasses)
      .Property("colors", &Material::NoValues<Color>, &Material::SetValues<Color>)
      .Property("floats", &Material::NoValues<float>, &Material::SetValues<float>)
      .Property("vectors", &Material::NoValues<Vector4>, &Material::SetValues<Vector4>);
}

int Material::PropertyId(std::string_view name) {
  static std::map<std::string, int, std::less<>> ids;
  const auto found = ids.find(name);
  // The size is read before the insertion, so ids count up from 0 in the order that names are
  // first asked for.
  return found != ids.end() ? found->second : ids.emplace(name, static_cast<int>(ids.size())).first->second;
}

int Material::MainColorId() {
  static const int id = PropertyId("_Color");
  return id;
}

int Material::MainTextureId() {
  static const int id = PropertyId("_Texture");
  return id;
}

Material::Material() {
  SetPasses({ShaderPass()});
  SetColor(Color::White());
  // Adds the property without a picture, so that its tiling starts at scale 1. A property that is
  // absent would read as scale 0.
  SetTexture(MainTextureId(), nullptr);
}

void Material::CopyFrom(const Material& other) {
  passes_ = other.passes_;
  properties_ = other.properties_;
  Touch();
}

void Material::RemoveProperty(Key key) {
  std::erase_if(properties_, [&](const Property& property) { return property.id == key.id; });
  Touch();
}

Vector4 Material::GetVector(Key key) const {
  const Property* property = Find(key.id);
  return property ? property->value : Vector4();
}

// A texture already held under this key is kept; for such a key the vector is its scale and
// offset.
void Material::SetVector(Key key, Vector4 value) { Edit(key.id, value).value = value; }

TexturePtr Material::GetTexture(Key key) const {
  const Property* property = Find(key.id);
  return property ? property->texture : nullptr;
}

void Material::SetTexture(Key key, TexturePtr texture) {
  Edit(key.id, kPlainTiling).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(Key key) const {
  const Vector4 tiling = GetVector(key);
  return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(Key key, Vector2 offset) {
  // Only z and w change: (2, 2, 0, 0) with offset (0.5, 0) becomes (2, 2, 0.5, 0). The reference
  // lasts only until another property is added or removed.
  Vector4& tiling = Edit(key.id, kPlainTiling).value;
  tiling = {tiling.x, tiling.y, offset.x, offset.y};
}

Vector2 Material::GetTextureScale(Key key) const { return Vector2(GetVector(key)); }

void Material::SetTextureScale(Key key, Vector2 scale) {
  Vector4& tiling = Edit(key.id, kPlainTiling).value;
  tiling = {scale.x, scale.y, tiling.z, tiling.w};
}

void Material::SetPasses(std::vector<ShaderPass> passes) {
  // All sources are read before passes_ is touched, so a missing file leaves the material with its
  // old passes.
  for (ShaderPass& pass : passes) pass.code = ReadSources(pass.sources);
  passes_ = std::move(passes);
  Touch();
}

const Material::Property* Material::Find(int id) const {
  const auto found = std::find_if(properties_.begin(), properties_.end(),
                                  [id](const Property& property) { return property.id == id; });
  return found == properties_.end() ? nullptr : &*found;
}

Material::Property& Material::Edit(int id, Vector4 initial) {
  Touch();
  // Find gives a const pointer, so its distance from the start is used to reach the same element
  // for writing.
  if (const Property* property = Find(id)) return properties_[property - properties_.data()];
  return properties_.emplace_back(Property{id, initial, nullptr});
}

void Material::Touch() {
  // One counter serves all materials: if the last edit anywhere was 7, the next is 8, whichever
  // material it is made on. A copy made by CopyFrom thus gets a revision of its own.
  static std::uint64_t edits = 0;
  revision_ = ++edits;
}

}  // namespace platform
