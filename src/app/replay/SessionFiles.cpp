#include "app/replay/SessionFiles.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "save/DataManager.h"
#include "save/SaveManager.h"

namespace sessionfiles {
namespace {

constexpr const char* kPrefsName = "prefs.json";
constexpr const char* kStoreFiles[] = {"save.db", "save.db-wal"};

class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr);
  }
  void Add(std::string_view bytes) { EVP_DigestUpdate(ctx_.get(), bytes.data(), bytes.size()); }
  /// A part of known length, so that two parts can never run into each other.
  void AddPart(std::string_view bytes) {
    Add(std::to_string(bytes.size()) + ':');
    Add(bytes);
  }
  std::string Hex() {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx_.get(), out, &n);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < n; ++i) {
      hex += kDigits[out[i] >> 4];
      hex += kDigits[out[i] & 15];
    }
    return hex;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

std::string WithoutUid(std::string text, const std::string& uid) {
  if (uid.empty()) return text;
  for (size_t at = text.find(uid); at != std::string::npos; at = text.find(uid, at + 3))
    text.replace(at, uid.size(), "UID");
  return text;
}

}  // namespace

std::string ContentDigest(const std::filesystem::path& content,
                          const std::filesystem::path& settings) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(content, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  Sha256 sha;
  for (const std::filesystem::path& f : files) {
    sha.AddPart(f.lexically_relative(content).generic_string());
    sha.AddPart(ReadFile(f));
  }
  sha.AddPart("settings");
  sha.AddPart(ReadFile(settings));
  return sha.Hex();
}

std::string SaveDigest() {
  SaveManager& store = SaveManager::Instance();
  if (!store.IsOpen()) return "none";
  const std::string uid =
      store.IsCunZai(DataManager::kUIDKey) ? store.Load<std::string>(DataManager::kUIDKey) : "";
  std::vector<std::pair<std::string, std::string>> records;
  for (const std::string& name : store.Keys()) {
    records.emplace_back(WithoutUid(name, uid), WithoutUid(store.RecordText(name).value_or(""), uid));
  }
  std::sort(records.begin(), records.end());
  Sha256 sha;
  for (const auto& [name, json] : records) {
    sha.AddPart(name);
    sha.AddPart(json);
  }
  return sha.Hex();
}

std::vector<engine::InputRecording::File> StartFiles(const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& prefsFile) {
  std::vector<engine::InputRecording::File> files;
  for (const char* name : kStoreFiles) {
    if (std::filesystem::exists(dataDir / name)) files.push_back({name, ReadFile(dataDir / name)});
  }
  if (std::filesystem::exists(prefsFile)) files.push_back({kPrefsName, ReadFile(prefsFile)});
  return files;
}

bool PlaceStartFiles(const engine::InputRecording& recording,
                     const std::filesystem::path& dataDir, const std::filesystem::path& prefsFile,
                     std::string& error) {
  for (const engine::InputRecording::File& f : recording.files) {
    const bool isPrefs = f.name == kPrefsName;
    const bool isStore = std::find_if(std::begin(kStoreFiles), std::end(kStoreFiles),
                                      [&](const char* n) { return f.name == n; }) !=
                         std::end(kStoreFiles);
    if (!isPrefs && !isStore) {
      error = "the recording carries a file the game does not start from: " + f.name;
      return false;
    }
    const std::filesystem::path target = isPrefs ? prefsFile : dataDir / f.name;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (!WriteFile(target, f.bytes)) {
      error = "cannot write " + target.string();
      return false;
    }
  }
  return true;
}

}  // namespace sessionfiles
