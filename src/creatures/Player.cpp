#include "creatures/Player.h"

namespace {
Player* instance = nullptr;
}

Player* Player::Instance() {
  return instance;
}

void Player::Awake() {
  instance = this;
}

void Player::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Player::Init() {
  ++initCount;
}

void Player::GetPlayerDate() {
  ++getPlayerDateCount;
}

void Player::TongBuHP() {
  ++tongBuHPCount;
}

void Player::TongBuMP() {
  ++tongBuMPCount;
}
