// Writes the program's icon, drawn by the game's art, as a PNG: the build makes it for the
// desktop entry of an installed game.
#include <iostream>

#include "art/ProceduralArt.h"
#include "engine/render/sdl/Resources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velmorra_icon OUT.png\n";
    return 2;
  }
  return engine::SavePng(art::AppIcon(), argv[1]) ? 0 : 1;
}
