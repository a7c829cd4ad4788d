#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/recording/InputRecorder.h"
#include "engine/recording/InputReplayer.h"
#include "support/TestSupport.h"

using engine::Input;
using engine::InputRecording;
using engine::Runtime;

namespace {

void Push(Uint32 type, SDL_Scancode key = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = key;
  if (type == SDL_MOUSEBUTTONDOWN) {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = 900, e.button.y = 400;
  }
  SDL_PushEvent(&e);
}

/// What the game sees of the input in each frame, after the poll.
class Observer {
 public:
  Observer(Runtime& rt, Input& input) {
    rt.AddHook(engine::FramePhase::FrameStart, [&rt, &input, this] {
      const engine::Vec2 axes = input.Axes();
      std::ostringstream line;
      line << rt.FrameCount() << " t=" << rt.Time() << " d=" << input.Key(SDL_SCANCODE_D)
           << " f=" << input.KeyPressed(SDL_SCANCODE_F) << " x=" << axes.x
           << " mouse=" << input.MouseDown() << " view=" << engine::Platform::ScreenSize().x;
      seen.push_back(line.str());
    });
  }
  std::vector<std::string> seen;
};

const std::vector<float> kSteps = {1.0f / 60, 0.02f, 0.3f, 1.0f / 144, 0.05f};

/// A session of five frames with keys, a click and a new window size on the way; returns what
/// the game saw. The recorder writes `file` as it goes and is never finished (a kill).
std::vector<std::string> RecordSession(const std::filesystem::path& file) {
  engine::Platform::SetScreenSize({1280, 720});
  Runtime rt;
  Input input;
  input.Attach(rt);
  InputRecording start;
  start.version = "test";
  engine::InputRecorder recorder(rt, input, start);
  EXPECT_TRUE(recorder.WriteTo(file));
  Observer observer(rt, input);
  for (size_t i = 0; i < kSteps.size(); ++i) {
    if (i == 0) Push(SDL_KEYDOWN, SDL_SCANCODE_D);
    if (i == 1) Push(SDL_KEYDOWN, SDL_SCANCODE_F);
    if (i == 3) {
      Push(SDL_KEYUP, SDL_SCANCODE_D);
      Push(SDL_MOUSEBUTTONDOWN);
      engine::Platform::SetScreenSize({2400, 1080});  // as the window's device does on a draw
    }
    rt.Frame(kSteps[i]);
  }
  EXPECT_EQ(recorder.FrameCount(), kSteps.size());
  input.Detach();
  return observer.seen;
}

}  // namespace

// The replayed game sees each event in the frame it came in, with the recorded steps and view
// sizes, and nothing of the system's own queue.
TEST(RecordReplay, TheReplayedGameSeesWhatTheRecordedOneSaw) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  testsupport::TempDir dir;
  const std::filesystem::path file = dir.Path() / "session.vrec";
  const std::vector<std::string> recorded = RecordSession(file);

  std::ifstream in(file);
  std::string error;
  const std::optional<InputRecording> recording = InputRecording::Read(in, error);
  ASSERT_TRUE(recording) << error;
  ASSERT_EQ(recording->frames.size(), kSteps.size());
  EXPECT_FALSE(recording->endDigest);

  engine::Platform::SetScreenSize({640, 480});
  Runtime rt;
  Input input;
  input.Attach(rt);
  std::vector<std::pair<int, int>> views;
  Observer observer(rt, input);
  {
    engine::InputReplayer replayer(input, *recording,
                                   [&](int w, int h) { views.emplace_back(w, h); });
    for (size_t i = 0; i < recording->frames.size(); ++i) {
      if (i == 2) Push(SDL_KEYDOWN, SDL_SCANCODE_F);  // the player's own keys do not count
      replayer.BeginFrame(i);
      rt.Frame(recording->frames[i].dt);
    }
  }
  EXPECT_EQ(observer.seen, recorded);
  EXPECT_EQ(views, (std::vector<std::pair<int, int>>{{1280, 720}, {2400, 1080}}));
  input.Detach();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
