/*
 * Checks the text form of input recordings, from single event lines up to whole sessions. Events
 * are encoded to a line, decoded and encoded again, and malformed lines must be refused. Sessions
 * are then built in memory, turned into text and read back, both cut off in the middle and
 * properly ended. The last test feeds in headers that the reader has to reject with an error
 * message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine/recording/InputRecording.h"

using engine::DecodeEvent;
using engine::EncodeEvent;
using engine::InputRecording;

namespace {

// Zeroes the whole union first, so fields a test does not set have a known value when they are
// encoded.
SDL_Event Event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Each kind starts from a new Event(), so no field of the previous kind leaks into the next one.
// Values sit at the edges of what a line must carry: negative positions, empty text, extreme axis
// values.
std::vector<SDL_Event> EveryKind() {
  std::vector<SDL_Event> all;
  SDL_Event e = Event(SDL_KEYDOWN);
  e.key.keysym.scancode = SDL_SCANCODE_F, e.key.keysym.sym = 'f', e.key.keysym.mod = KMOD_LSHIFT;
  e.key.repeat = 1;
  all.push_back(e);
  e = Event(SDL_KEYUP);
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE, e.key.keysym.sym = SDLK_ESCAPE;
  all.push_back(e);
  e = Event(SDL_TEXTINPUT);
  // Holds a multi-byte character and a space, which also separates the fields of an event line, so
  // the text cannot go into the line as it is.
  std::strcpy(e.text.text, "龙 a=b");
  all.push_back(e);
  e = Event(SDL_TEXTEDITING);
  std::strcpy(e.edit.text, "");  // a composition that was cleared
  e.edit.start = 2, e.edit.length = 0;
  all.push_back(e);
  e = Event(SDL_MOUSEMOTION);
  e.motion.x = 640, e.motion.y = -3, e.motion.xrel = -5, e.motion.state = SDL_BUTTON_LMASK;
  e.motion.which = SDL_TOUCH_MOUSEID;
  all.push_back(e);
  e = Event(SDL_MOUSEBUTTONUP);
  e.button.button = SDL_BUTTON_LEFT, e.button.x = 12, e.button.y = 700, e.button.clicks = 2;
  all.push_back(e);
  e = Event(SDL_MOUSEWHEEL);
  e.wheel.y = -1, e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  all.push_back(e);
  e = Event(SDL_FINGERMOTION);
  // The finger id does not fit in 32 bits, and neither 0.1f nor a third has a short exact decimal
  // form, so too few written digits would change the value.
  e.tfinger.fingerId = 123456789012LL, e.tfinger.x = 0.1f, e.tfinger.y = 1.0f / 3.0f;
  e.tfinger.dx = -1e-7f, e.tfinger.pressure = 0.75f;
  all.push_back(e);
  e = Event(SDL_CONTROLLERAXISMOTION);
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY, e.caxis.value = -32768;
  all.push_back(e);
  e = Event(SDL_CONTROLLERBUTTONDOWN);
  e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
  all.push_back(e);
  e = Event(SDL_CONTROLLERDEVICEREMOVED);
  e.cdevice.which = 3;
  all.push_back(e);
  e = Event(SDL_WINDOWEVENT);
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  all.push_back(e);
  e = Event(SDL_WINDOWEVENT);
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED, e.window.data1 = 2400, e.window.data2 = 1080;
  all.push_back(e);
  all.push_back(Event(SDL_QUIT));
  return all;
}

}  // namespace

// What the game reads of each event comes back exactly, floats to the last bit.
TEST(InputRecording, EveryKindOfEventReadsBackAsItWasRecorded) {
  for (const SDL_Event& e : EveryKind()) {
    const std::string line = EncodeEvent(e);
    ASSERT_FALSE(line.empty()) << e.type;
    SDL_Event back;
    ASSERT_TRUE(DecodeEvent(line, back)) << line;
    EXPECT_EQ(back.type, e.type) << line;
    // Encoding the decoded event again covers the written fields that the switch below does not
    // compare one by one.
    EXPECT_EQ(EncodeEvent(back), line);
    switch (e.type) {
      case SDL_KEYDOWN:
        EXPECT_EQ(back.key.keysym.scancode, e.key.keysym.scancode);
        EXPECT_EQ(back.key.repeat, 1);
        break;
      case SDL_TEXTINPUT:
        EXPECT_STREQ(back.text.text, e.text.text);
        break;
      case SDL_MOUSEMOTION:
        EXPECT_EQ(back.motion.which, SDL_TOUCH_MOUSEID);
        break;
      case SDL_FINGERMOTION:
        EXPECT_EQ(back.tfinger.fingerId, e.tfinger.fingerId);
        EXPECT_EQ(back.tfinger.y, e.tfinger.y);
        EXPECT_EQ(back.tfinger.dx, e.tfinger.dx);
        break;
      case SDL_CONTROLLERAXISMOTION:
        EXPECT_EQ(back.caxis.value, -32768);
        break;
      default:
        break;
    }
  }
  // A kind that is not recorded gives an empty line rather than an error.
  SDL_Event ignored = Event(SDL_AUDIODEVICEADDED);
  EXPECT_EQ(EncodeEvent(ignored), "");
}

TEST(InputRecording, BrokenEventLinesAreRefused) {
  SDL_Event e;
  // Covers missing, surplus, out-of-range and unreadable values as well as an unknown kind. For
  // example, "kd 9 9 9" has three values where a key press such as "kd 9 102 0 0" has four.
  for (const char* line : {"", "kd", "kd 9 9 9", "kd 99999 0 0 0", "mm 1 2 0 0 0", "pa 1 40000",
                           "ti ***", "td 1 0.5 0.5 0 0 x", "zz 1"}) {
    EXPECT_FALSE(DecodeEvent(line, e)) << line;
  }
}

// A session killed while writing leaves whole frames and a half line: the frames play, the
// half line is dropped, and there is no end to compare with.
TEST(InputRecording, AStoppedSessionReadsUpToItsLastWholeFrame) {
  InputRecording r;
  r.version = "1.2.3";
  r.contentDigest = "abc";
  r.seed = 77;
  // The length is given because the bytes begin with a zero, at which a plain C string would end.
  // It counts nine bytes, the last being 0xff.
  r.files.push_back({"save.db", std::string("\0\1SQLite\xff", 9)});
  // A frame carries a view size when there is one to set; the next frame has none.
  r.frames.push_back({0.0166666675f, std::make_pair(2400, 1080), {"kd 9 102 0 0"}});
  r.frames.push_back({0.25f, std::nullopt, {"ku 9 102 0", "mm 5 6 0 0 1 1"}});
  const std::string whole = r.Text();

  // The frame line is complete but the event after it has no line end. The result is a third frame
  // with no events, and the half event does not fail the read.
  std::istringstream cut(whole + "f 0.01\nkd 4 9");
  std::string error;
  const auto read = InputRecording::Read(cut, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->seed, 77u);
  ASSERT_EQ(read->files.size(), 1u);
  EXPECT_EQ(read->files[0].bytes, r.files[0].bytes);
  ASSERT_EQ(read->frames.size(), 3u);
  EXPECT_EQ(read->frames[0].view, std::make_pair(2400, 1080));
  EXPECT_EQ(read->frames[1].dt, 0.25f);
  EXPECT_EQ(read->frames[1].events, r.frames[1].events);
  EXPECT_TRUE(read->frames[2].events.empty());
  EXPECT_FALSE(read->endDigest);

  std::istringstream ended(whole + InputRecording::EndText("d1g"));
  const auto finished = InputRecording::Read(ended, error);
  EXPECT_EQ(finished->endDigest, "d1g");
  EXPECT_FALSE(finished->stillRunning);
  // The second argument marks a recording saved while the game goes on, which reads back as
  // stillRunning beside the digest.
  std::istringstream saved(whole + InputRecording::EndText("d2g", true));
  EXPECT_TRUE(InputRecording::Read(saved, error)->stillRunning);
}

// A recording comes from someone else: its files land only in the data folder.
TEST(InputRecording, HeadersThatAreNotTheGamesAreRefused) {
  const std::string begin = "VELMORRA-RECORDING 1\nversion 1\n";
  // In order: a foreign first line, an unknown format number, a path leading upwards, a name
  // starting with a dot, an unknown mode, a negative seed, a frame before "begin", an event before
  // the first frame, and a negative frame time.
  for (const std::string& text :
       std::vector<std::string>{"PNG\n", "VELMORRA-RECORDING 9\nbegin\n", begin + "file ../x QUJD\nbegin\n",
        begin + "file .x QUJD\nbegin\n", begin + "mode fast\nbegin\n", begin + "seed -1\nbegin\n",
        begin + "f 0.1\n", begin + "begin\nkd 4 0 0 0\n", begin + "begin\nf -1\n"}) {
    std::istringstream in(text);
    std::string error;
    EXPECT_FALSE(InputRecording::Read(in, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}
