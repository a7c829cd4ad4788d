/*
 * Hands out the installed services, which must outlive their installation, or a shared default
 * object.
 */
#include "items/ItemServices.h"

namespace {

ItemServices defaults;
ItemServices* installed = nullptr;

}  // namespace

ItemServices& ItemServices::Current() {
  return installed ? *installed : defaults;
}

void ItemServices::Install(ItemServices* services) {
  installed = services;
}
