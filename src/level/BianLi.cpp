/*
 * Writes a level laid out in the scene to an encoded level file and checks the result by reading
 * it back. Export flattens the object tree into a list of records, and BianLi1 adds the behaviour
 * entries to each. DiTuJson turns that list into text, encodes and saves it, then decodes and
 * parses the stored bytes, so a file that cannot be read again makes the export return false.
 */
#include "level/BianLi.h"

#include <filesystem>

#include "level/JingTaiLei.h"
#include "level/KaiGuanKongZhiID.h"
#include "level/LevelFile.h"
#include "level/LevelText.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace {

WuTiZu RecordOf(const engine::GameObject& object, std::int32_t group) {
  const engine::Transform& transform = object.GetTransform();
  FangKuai placement(transform.Position(), transform.Rotation(), transform.LocalScale(),
                     object.Name(), object.ActiveSelf(), object.Tag());
  return BianLi::BianLi1(WuTiZu(std::move(placement), group), object);
}

}  // namespace

WuTi BianLi::Export(const engine::GameObject& root) {
  WuTi level;
  for (int g = 0; g < root.ChildCount(); ++g) {
    const engine::GameObject& head = root.Child(g);
    // Head and members share the group number g: a root whose first child has three children and
    // whose second has none gives four records of group 0, then one of group 1.
    level.wuTiZus.push_back(RecordOf(head, g));
    for (int c = 0; c < head.ChildCount(); ++c) level.wuTiZus.push_back(RecordOf(head.Child(c), g));
  }
  return level;
}

WuTiZu BianLi::BianLi1(WuTiZu record, const engine::GameObject& object) {
  std::vector<WuTiLei> entries;
  for (const auto& component : object.Components()) {
    std::string_view type = engine::ComponentRegistry::NameOf(*component);
    if (JingTaiLei::ShiFouShiLei(type) == -1) continue;
    engine::Log::Info(std::string(type) + " " + object.Name());
    // A listed behaviour without data strings still gets an entry, with an empty list, so the
    // record keeps its type name.
    entries.emplace_back(type, FanHuiFanFa(*component, type).value_or(std::vector<std::string>{}));
  }
  record.wuTiLei = std::move(entries);
  return record;
}

std::optional<std::vector<std::string>> BianLi::FanHuiFanFa(const engine::Component& component,
                                                            std::string_view type) {
  // Index 0 is KaiGuanKongZhiID, the one type whose data is exported.
  if (JingTaiLei::ShiFouShiLei(type) != 0) return std::nullopt;
  const auto* group = component.GetComponent<KaiGuanKongZhiID>();
  return group ? std::optional(group->GetZhi()) : std::nullopt;
}

bool BianLi::DiTuJson() {
  WuTi level = Export(GetGameObject());
  engine::Log::Info(std::to_string(level.wuTiZus.size()));
  std::string text = LevelText::Write(level);
  engine::Log::Info(text);
  std::vector<std::uint8_t> bytes = LevelFile::EncodeText(text);
  const std::string path = JingTaiLei::JsonPath() + LevelFile::RelativePath(GuangKa);
  // The error code keeps a failure from throwing a filesystem error; a folder that could not be
  // made shows up as a failed save below.
  std::error_code error;
  std::filesystem::create_directories(JingTaiLei::JsonPath() + std::string(LevelFile::kFolder),
                                      error);
  if (!JingTaiLei::SaveJson(path, bytes)) return false;

  std::optional<std::vector<std::uint8_t>> stored = JingTaiLei::ReadByte(path);
  if (!stored) return false;
  LevelFile::Text plain = LevelFile::DecodeText(*stored);
  if (!plain.text) {
    engine::Log::Error(path + ": " + plain.error);
    return false;
  }
  engine::Log::Info(*plain.text);
  LevelText::Parsed parsed = LevelText::Parse(*plain.text);
  if (!parsed.level) {
    engine::Log::Error(path + ": " + parsed.error);
    return false;
  }
  engine::Log::Info(LevelText::Write(*parsed.level));
  return true;
}
