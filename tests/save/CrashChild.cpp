// Saves a changing character in a loop and reports each committed save on stdout, until the
// crash test kills it. Usage: save_crash_child <store file> <password>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "SaveFixtures.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
  SaveManager& store = SaveManager::Instance();
  if (store.Open(argv[1], argv[2]) == SaveManager::OpenResult::MovedAside) return 3;
  DataManager& data = DataManager::Instance();
  data.LoadGameDate();
  // The account's statistic numbers the saves, so the test can tell which one it finds.
  int64_t seq = data.GetGameDate().GameTongJiDate.JinBiZongConst;
  for (int n = 0; n < 100000; ++n) {
    ++seq;
    data.GetGameDate().GameTongJiDate.JinBiZongConst = seq;
    data.GetPlayerDate() = savefixtures::FullCharacter(static_cast<int>(seq));
    if (data.SaveGameDate() != 0) return 4;
    std::string line = std::to_string(seq) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 5;
  }
  return 0;
}
