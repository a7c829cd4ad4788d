#pragma once

#include <cstdint>

/// State ids shared by every actor's state machine (player character, monsters, pet); each
/// kind of actor registers only the ids it uses.
enum class PlayerState : int32_t {
  idle = 0,            ///< standing; decides what to do next
  run = 1,             ///< moving (player: joystick; monster: short wander)
  attack = 2,          ///< attack cycle against the current target
  jiangChi_Hit = 3,    ///< stagger after taking damage
  jiangChi_Block = 4,  ///< stagger after blocking a hit
  zhuiJi = 5,          ///< chase the detected target along a path
  fanHui = 6,          ///< walk back to where the chase began
  xunLu = 7,           ///< path-finding (registered by nobody)
  zhaoGuai = 8,        ///< auto-fight: walk towards a monster
  caiJi = 9,           ///< gather at the gatherable the player stands at
  shiQu = 10,          ///< pet walks to a drop to pick it up
  genSui = 11,         ///< pet follows the player
  skill = 12,          ///< skill use (registered by nobody)
  die = 13,            ///< dead
};

const char* PlayerStateName(PlayerState id);
