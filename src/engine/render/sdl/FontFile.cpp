/*
 * Loads a font by mapping it, falling back to a full read when any step of that fails; the
 * destructor undoes only the mapping.
 */
#include "engine/render/sdl/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace engine {

std::shared_ptr<const FontFile> FontFile::Open(const std::filesystem::path& path) {
  std::shared_ptr<FontFile> font(new FontFile());
  font->path_ = path;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
    void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      font->data_ = static_cast<const unsigned char*>(at);
      font->size_ = static_cast<size_t>(st.st_size);
      font->mapped_ = true;
    }
  }
  // A mapping outlives its descriptor, so closing here is fine on both paths.
  if (fd >= 0) ::close(fd);
  if (font->mapped_) return font;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  font->read_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (font->read_.empty()) return nullptr;
  // Points into read_'s own buffer, so read_ must not change after this.
  font->data_ = font->read_.data();
  font->size_ = font->read_.size();
  return font;
}

FontFile::~FontFile() {
  if (mapped_) ::munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace engine
