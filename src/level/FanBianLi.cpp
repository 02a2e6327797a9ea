/*
 * Builds one named level file under its own object, without the level holder. Start loads the
 * templates and launches a routine that reads and decodes the file, then has a LevelBuilder make
 * one group after another with a wait inside each. A failed read or decode is logged and builds
 * nothing.
 */
#include "level/FanBianLi.h"

#include "framework/BaseActivity.h"
#include "level/LevelFile.h"
#include "level/Tool.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

void FanBianLi::Start() {
  // Loaded before the routine starts, because the builder takes the templates once the file is
  // decoded.
  YuZhiTi = engine::Runtime::Get().GetResources().LoadTemplates("Prefabs");
  StartRoutine(Load());
}

engine::Routine FanBianLi::Load() {
  const std::string path = Tool::JsonPath_ANDROID() + LevelFile::RelativePath(s);
  engine::FileReadResult read = co_await engine::ReadFileAsync(path);
  if (!read.Ok()) {
    engine::Log::Error(read.error);
    co_return;
  }
  LevelFile::Decoded decoded = LevelFile::Decode(read.bytes);
  if (!decoded.level) {
    engine::Log::Error("level " + path + " could not be loaded: " + decoded.error);
    co_return;
  }
  builder_.emplace(std::move(*decoded.level), YuZhiTi, GetGameObject(), s,
                   [](const auto& source, engine::GameObject& parent) {
                     return BaseActivity::_Instantiate(source, parent);
                   });
  while (builder_->HasNextGroup()) {
    builder_->BeginGroup();
    co_await engine::WaitSeconds{LevelBuilder::kGroupWait};
    // A refused group ends the routine; the groups built before it stay in place.
    if (!builder_->FinishGroup()) co_return;
  }
}
