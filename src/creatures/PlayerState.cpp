/*
 * Maps each declared state id to a string literal spelled like its enumerator, so the caller never
 * frees the result.
 */
#include "creatures/PlayerState.h"

const char* PlayerStateName(PlayerState id) {
  switch (id) {
    case PlayerState::idle:
      return "idle";
    case PlayerState::run:
      return "run";
    case PlayerState::attack:
      return "attack";
    case PlayerState::jiangChi_Hit:
      return "jiangChi_Hit";
    case PlayerState::jiangChi_Block:
      return "jiangChi_Block";
    case PlayerState::zhuiJi:
      return "zhuiJi";
    case PlayerState::fanHui:
      return "fanHui";
    case PlayerState::xunLu:
      return "xunLu";
    case PlayerState::zhaoGuai:
      return "zhaoGuai";
    case PlayerState::caiJi:
      return "caiJi";
    case PlayerState::shiQu:
      return "shiQu";
    case PlayerState::genSui:
      return "genSui";
    case PlayerState::skill:
      return "skill";
    case PlayerState::die:
      return "die";
  }
  // Reached only when a number outside 0 to 13, such as 14, was cast to PlayerState.
  return "?";
}
