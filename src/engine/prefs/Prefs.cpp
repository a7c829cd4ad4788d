/*
 * Loads typed values by key from a JSON file into a map and writes them back on request. Open
 * clears the map and fills it through ReadText, the setters go through Set, and Save turns the map
 * into JSON for WriteAtomically. dirty_ links the two sides: a real change sets it, and Open or a
 * successful Save clears it, so an unchanged map costs no disk write.
 */
#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/JsonDepth.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::unique_ptr<Prefs>& InstanceSlot() {
  static std::unique_ptr<Prefs> instance;
  return instance;
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// write may take fewer bytes than asked: of 10 bytes it may take 4, and the next pass then sends
// the other 6 from offset 4.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      // A signal stopped the call before any byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes to a temp file next to the target, flushes it to disk and renames it over the
// target, then flushes the folder so the rename itself survives a power cut.
bool WriteAtomically(const std::filesystem::path& path, const std::string& data) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path tmp = path.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("prefs: cannot write " + tmp.string() + ": " + ErrnoText());
    return false;
  }
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Kept now because close may overwrite errno.
  const std::string writeError = written ? "" : ErrnoText();
  ::close(fd);
  // The rename runs only once the data is flushed. The temp file shares the target's folder, so
  // one rename swaps old for new.
  if (!written || ::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("prefs: cannot write " + path.string() + ": " +
               (written ? ErrnoText() : writeError));
    ::unlink(tmp.c_str());
    return false;
  }
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// Takes the first free name: with ".corrupt" and ".corrupt.1" present, it picks ".corrupt.2".
void MoveAside(const std::filesystem::path& path, const std::string& why) {
  std::error_code ec;
  std::filesystem::path aside = path.string() + ".corrupt";
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = path.string() + ".corrupt." + std::to_string(n);
  }
  std::filesystem::rename(path, aside, ec);
  Log::Warning("prefs: " + path.string() + " is damaged (" + why + "); moved to " + aside.string() +
               (ec ? " failed: " + ec.message() : "") + ", starting from defaults");
}

}  // namespace

Prefs& Prefs::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<Prefs>();
  return *slot;
}

// Destroys the shared object, which saves pending changes if it has a path; references taken from
// Instance dangle afterwards.
void Prefs::ResetInstance() {
  InstanceSlot().reset();
}

Prefs::Prefs(std::filesystem::path path) {
  Open(std::move(path));
}

Prefs::~Prefs() {
  if (dirty_ && !path_.empty()) Save();
}

bool Prefs::Open(std::filesystem::path path) {
  path_ = std::move(path);
  // Values not yet saved are discarded here, so a caller who wants them on disk calls Save first.
  values_.clear();
  dirty_ = false;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return true;
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string why;
  if (!ReadText(text.str(), why)) {
    MoveAside(path_, why);
    return false;
  }
  return true;
}

bool Prefs::ReadText(const std::string& text, std::string& why) {
  values_.clear();
  // The depth check comes first so that text nested too deeply never reaches the parser.
  if (auto deep = JsonTooDeepAt(text)) {
    why = JsonDepthErrorInFile(text, *deep);
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = doc.is_discarded() ? "not JSON" : "not a JSON object";
    return false;
  }
  for (auto& [key, v] : doc.items()) {
    if (v.is_number_integer()) {
      const int64_t i = v.get<int64_t>();
      // 3000000000 is above the int32 maximum of 2147483647, so its key is left out and reads as
      // missing.
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
        values_[key] = static_cast<int32_t>(i);
      }
    } else if (v.is_number_float()) {
      values_[key] = static_cast<float>(v.get<double>());
    } else if (v.is_string()) {
      values_[key] = v.get<std::string>();
    }
    // Other kinds are not ours; they are dropped at the next save.
  }
  return true;
}

bool Prefs::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Prefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

int32_t Prefs::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
  return fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  // Lets a plain 1 in the file serve as 1.0. Past 2^24 the result may round: 16777217 gives
  // 16777216.
  if (auto* i = std::get_if<int32_t>(&it->second)) return static_cast<float>(*i);
  return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

void Prefs::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void Prefs::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void Prefs::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Variant equality compares the type first, so int 1 over float 1.0 counts as a change, while
    // storing an equal value leaves dirty_ alone.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

bool Prefs::Save() {
  if (!dirty_) return true;
  if (path_.empty()) return false;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    // C++17 does not let a lambda capture a structured binding, so the key goes in through a
    // pointer.
    std::visit([&, k = &key](const auto& x) { doc[*k] = x; }, v);
  }
  // On failure dirty_ stays set, so a later Save tries again.
  if (!WriteAtomically(path_, doc.dump(2) + "\n")) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
