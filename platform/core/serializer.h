// Registered types to and from JSON. A record is an object of its saved fields, or on reading an array of
// them in order ([1, 2, 3] for a vector); an enumeration is a member's name, or its number.
#pragma once

#include <string>

#include "platform/core/json.h"
#include "platform/core/registry.h"

namespace platform {

// Every failure is the asset error, as "<source>: <path of the field>: <what is wrong>".
class JsonReader {
 public:
  explicit JsonReader(std::string source, std::string path = {})
      : source_(std::move(source)), path_(std::move(path)) {}
  virtual ~JsonReader() = default;

  // A record keeps the fields that `json` leaves out; a list is replaced whole.
  void Read(const Json& json, Instance target);

  template <class T>
  void Read(const Json& json, T& target) {
    Read(json, Instance{&target, &TypeOf<T>()});
  }

  // Runs `read` with `step` added to the path, and turns any error it throws into the asset error.
  void Within(std::string_view step, const Action<>& read);

  const std::string& Source() const { return source_; }
  const std::string& Path() const { return path_; }

  bool ignoreUnknownFields = false;

 protected:
  // References and wired handlers mean something only among scene objects and assets.
  virtual Object* ReadReference(const Json& json, const Type& type);
  virtual void ReadEvent(const Json& json, Instance event);

 private:
  void ReadValue(const Json& json, Instance target);
  void ReadRecord(const Json& json, Instance target);
  void ReadField(const Json& json, Instance target, const FieldInfo& field);

  std::string source_;
  std::string path_;
};

// Throws the not-supported error for a reference or an event.
Json WriteJson(Instance instance);

template <class T>
Json WriteJson(const T& value) {
  return WriteJson(Instance{const_cast<T*>(&value), &TypeOf<T>()});
}

}  // namespace platform
