/*
 * Gathers encoded input events into the current frame through an input tap, and closes that frame
 * from a BeforeRender hook. EndFrame turns it into text, which goes to memory and, once WriteTo
 * has opened one, to a file. Both kinds of output put the header from start_ ahead of the frame
 * lines, and Finish or SaveTo adds the closing digest line.
 */
#include "engine/recording/InputRecorder.h"

#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

InputRecorder::InputRecorder(Runtime& runtime, Input& input, InputRecording start)
    : runtime_(runtime), input_(input), start_(std::move(start)) {
  start_.frames.clear();
  start_.endDigest.reset();
  lastW_ = start_.viewW, lastH_ = start_.viewH;
  tap_ = input_.AddEventTap([this](const SDL_Event& e) {
    std::string line = EncodeEvent(e);
    // An empty line means a kind of event that is not recorded.
    if (!line.empty()) frame_.events.push_back(std::move(line));
  });
  // At the end of the frame: the events polled at its start and the size it was laid out at.
  hook_ = runtime_.AddHook(FramePhase::BeforeRender, [this] { EndFrame(); });
}

InputRecorder::~InputRecorder() {
  // Both callbacks hold this, so they must be gone before the members are.
  input_.RemoveEventTap(tap_);
  runtime_.RemoveHook(hook_);
}

void InputRecorder::EndFrame() {
  frame_.dt = runtime_.UnscaledDeltaTime();
  const Vec2 view = Platform::ScreenSize();
  const int w = static_cast<int>(view.x), h = static_cast<int>(view.y);
  if (w != lastW_ || h != lastH_) {
    frame_.view = std::make_pair(w, h);
    lastW_ = w, lastH_ = h;
  }
  const std::string text = InputRecording::FrameText(frame_);
  frame_ = {};
  ++frames_;
  if (file_.is_open()) {
    file_ << text;
    file_.flush();
  }
  kept_ += text;
  if (kept_.size() > kMemoryLimit) {
    // Drop whole frames from the front, a quarter of the memory at a time.
    size_t cut = kept_.find("\nf ", kMemoryLimit / 4);
    if (cut == std::string::npos) return;
    // Leaves the newline with the dropped part, so kept_ starts at "f ".
    ++cut;
    uint64_t gone = 0;
    // Counts only lines that open a frame, since view and event lines belong to the frame above
    // them.
    for (size_t i = 0; i < cut; i = kept_.find('\n', i) + 1) {
      if (kept_.compare(i, 2, "f ") == 0) ++gone;
    }
    kept_.erase(0, cut);
    dropped_ += gone;
  }
}

bool InputRecorder::WriteTo(const std::filesystem::path& file) {
  file_.open(file, std::ios::binary | std::ios::trunc);
  if (!file_) return false;
  InputRecording head = start_;
  // A file opened late thus tells how many earlier frames it lacks.
  head.droppedFrames = dropped_;
  file_ << head.HeaderText() << kept_;
  file_.flush();
  return static_cast<bool>(file_);
}

void InputRecorder::Finish(const std::string& digest) {
  if (!file_.is_open()) return;
  file_ << InputRecording::EndText(digest);
  file_.close();
}

bool InputRecorder::SaveTo(const std::filesystem::path& file, const std::string& digest,
                           std::string& error) const {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  InputRecording head = start_;
  head.droppedFrames = dropped_;
  out << head.HeaderText() << kept_ << InputRecording::EndText(digest, true);
  out.close();
  // Stream errors stick, so this one test covers opening, writing and closing.
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
