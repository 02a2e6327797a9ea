/*
 * Turns the flat record list into scene objects, one group per pair of BeginGroup and FinishGroup
 * calls. Neighbouring records with equal guangXi form a group, whose first record is the head and
 * becomes the parent of the others. The cursor index_ ties the two steps together: BeginGroup
 * reads the head at it and FinishGroup moves it past the members, so the calls must alternate
 * while HasNextGroup holds. Records without an object are logged and passed over, whereas refused
 * behaviour data ends the build.
 */
#include "level/LevelBuilder.h"

#include <cmath>

#include "level/JingTaiLei.h"
#include "level/KaiGuanKongZhiID.h"
#include "level/TemplateMatch.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace {
constexpr int kSwitchGroup = 0;
}

LevelBuilder::LevelBuilder(WuTi level, Templates templates, engine::GameObject& parent,
                           std::string levelName, Copier copier)
    : level_(std::move(level)),
      templates_(std::move(templates)),
      parent_(engine::HandleOf(parent)),
      levelName_(std::move(levelName)),
      copier_(std::move(copier)) {}

// A level without records passes. Only the first record's name is tested, because later records
// that match nothing are merely skipped during the build.
std::string LevelBuilder::Refusal(const WuTi& level, const Templates& templates) {
  const std::vector<WuTiZu>& records = level.wuTiZus;
  if (!records.empty() && TemplateMatch::Choose(records[0].fangKuais.name, templates).kind !=
                              TemplateMatch::Choice::Kind::Copy)
    return "its first record names no template";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const glm::vec3& position = records[i].fangKuais.position;
    for (int axis = 0; axis < 3; ++axis)
      if (!(std::abs(position[axis]) <= kMaxCoordinate))
        return "record " + std::to_string(i) + " lies beyond " +
               std::to_string(int(kMaxCoordinate)) + " on an axis";
  }
  return {};
}

// Needs HasNextGroup to be true, as the record is read without a bounds check. The cursor stays on
// the head, so Progress does not count it until FinishGroup.
void LevelBuilder::BeginGroup() {
  headIndex_ = index_;
  head_.Reset();
  engine::GameObject* parent = parent_.Get();
  const FangKuai& record = level_.wuTiZus[index_].fangKuais;
  engine::GameObject* head = parent ? MoXingChuShiHua(record, *parent) : nullptr;
  if (head)
    head_ = engine::HandleOf(*head);
  else
    Skip(index_, "no template matches the name");
}

bool LevelBuilder::FinishGroup() {
  const std::vector<WuTiZu>& records = level_.wuTiZus;
  const std::int32_t group = records[headIndex_].guangXi;
  // The head may have been destroyed during the wait; its members then have nowhere to go.
  engine::GameObject* head = head_.Get();
  // A handle can still yield an object already marked as destroyed; it counts as gone.
  if (head && head->IsDestroyed()) head = nullptr;
  // Without a head, ok starts true so that the loop still steps over the members; otherwise the
  // next BeginGroup would take the first of them for a head.
  bool ok = !head || ApplyBehaviours(headIndex_, *head);
  // Only neighbours are compared: guangXi values 1, 1, 2, 1 make three groups, and the last record
  // starts a new one.
  for (index_ = headIndex_ + 1; ok && index_ < records.size() && records[index_].guangXi == group;
       ++index_) {
    if (!head) {
      Skip(index_, "its group head is skipped");
      continue;
    }
    engine::GameObject* member = MoXingChuShiHua(records[index_].fangKuais, *head);
    // A null member does not tell why it is missing, so the template choice is repeated to pick
    // the message.
    if (!member)
      Skip(index_, TemplateMatch::Choose(records[index_].fangKuais.name, templates_).kind ==
                           TemplateMatch::Choice::Kind::MapDongTai
                       ? "the head has no MapDongTai child"
                       : "no template matches the name");
    else
      ok = ApplyBehaviours(index_, *member);
  }
  head_.Reset();
  return ok;
}

float LevelBuilder::Progress() const {
  const std::size_t total = level_.wuTiZus.size();
  return total == 0 ? 1.0f : float(index_) / float(total);
}

engine::GameObject* LevelBuilder::MoXingChuShiHua(const FangKuai& record,
                                                  engine::GameObject& parent) {
  TemplateMatch::Choice choice = TemplateMatch::Choose(record.name, templates_);
  engine::GameObject* object = nullptr;
  if (choice.kind == TemplateMatch::Choice::Kind::MapDongTai)
    object = parent.FindChild(TemplateMatch::kMapDongTai);
  else if (choice.kind == TemplateMatch::Choice::Kind::Copy)
    object = copier_(templates_[std::size_t(choice.index)], parent);
  if (object) FuZhi(*object, record);
  return object;
}

void LevelBuilder::FuZhi(engine::GameObject& object, const FangKuai& record) {
  engine::Transform& transform = object.GetTransform();
  transform.SetPosition(record.position);
  transform.SetRotation(record.rotation);
  transform.SetLocalScale(record.localScale);
  object.SetActive(record.setActive);
  object.SetTag(record.tag);
}

// An unknown type counts as success and is ignored. The component must be added before FuZhi runs,
// since FuZhi looks it up on the object.
bool LevelBuilder::ClassChuShiHua(const WuTiLei& entry, engine::GameObject& object) {
  if (JingTaiLei::ShiFouShiLei(entry.type) == -1) return true;
  if (PanDuanShiFouCunZai(entry, object)) object.AddComponent(entry.type);
  return FuZhi(entry, object);
}

bool LevelBuilder::PanDuanShiFouCunZai(const WuTiLei& entry, const engine::GameObject& object) {
  return JingTaiLei::ShiFouShiLei(entry.type) == kSwitchGroup &&
         object.GetComponent<KaiGuanKongZhiID>() == nullptr;
}

bool LevelBuilder::FuZhi(const WuTiLei& entry, engine::GameObject& object) {
  if (JingTaiLei::ShiFouShiLei(entry.type) != kSwitchGroup) return true;
  auto* group = object.GetComponent<KaiGuanKongZhiID>();
  // A missing component gives the same false as refused data.
  return group && group->SetZhi(entry.shuJu);
}

void LevelBuilder::Skip(std::size_t index, const std::string& why) const {
  engine::Log::Error("level " + levelName_ + " record " + std::to_string(index) + " (" +
                     level_.wuTiZus[index].fangKuais.name + ") skipped: " + why);
}

// Entries run in file order and stop at the first refusal; those applied before it stay in effect.
bool LevelBuilder::ApplyBehaviours(std::size_t index, engine::GameObject& object) {
  for (const WuTiLei& entry : level_.wuTiZus[index].wuTiLei) {
    if (!ClassChuShiHua(entry, object)) {
      engine::Log::Error("level " + levelName_ + " record " + std::to_string(index) + " (" +
                         level_.wuTiZus[index].fangKuais.name + "): " + entry.type +
                         " refuses its data, which must be decimal 32-bit integers");
      return false;
    }
  }
  return true;
}
