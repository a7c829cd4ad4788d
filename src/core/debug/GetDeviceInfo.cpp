/*
 * Turns one device record into the text lines of the information screen, each at a fixed index,
 * and logs every network interface on the way.
 */
#include "core/debug/GetDeviceInfo.h"

#include "engine/Log.h"
#include "engine/debug/DeviceInfo.h"

namespace {
std::string YesNo(bool b) {
  return b ? "True" : "False";
}
}  // namespace

void GetDeviceInfo::Fill(const engine::DeviceInfo& info) {
  // Clearing first matters for label 16, which the loop builds by appending: without it a second
  // call would repeat the earlier addresses.
  texts = {};
  texts[0] = "设备模型：" + info.model;
  texts[1] = "设备名称：" + info.name;
  texts[2] = "设备类型：" + info.type;
  texts[3] = "设备唯一标识符：" + info.uniqueId;
  texts[4] = "是否支持纹理复制：" + YesNo(info.textureCopy);
  texts[5] = "显卡ID：" + std::to_string(info.graphicsId);
  texts[6] = "显卡名称：" + info.graphicsName;
  texts[7] = "显卡类型：" + info.graphicsApi;
  texts[8] = "显卡供应商：" + info.graphicsVendor;
  texts[9] = "显卡供应商ID：" + std::to_string(info.vendorId);
  texts[10] = "显卡版本号：" + info.graphicsVersion;
  texts[11] = "显存大小（单位：MB）：" + std::to_string(info.videoMemoryMB);
  texts[12] = "是否支持多线程渲染：" + YesNo(info.multithreaded);
  texts[13] = "支持的渲染目标数量：" + std::to_string(info.renderTargets);
  texts[15] = "操作系统：" + info.os;
  // Several interfaces share label 16, one after the other; with no interface it stays empty.
  for (const auto& nic : info.interfaces) {
    texts[16] += "   mac地址：" + nic.address;
    engine::Log::Debug("network interface " + nic.name + " (" + nic.description + ", " + nic.type +
                       "): " + nic.address);
  }
  texts[17] = "IMEI0:" + imei0;
  texts[18] = "IMEI1:" + imei1;
  texts[19] = "MEID:" + meid;
}
