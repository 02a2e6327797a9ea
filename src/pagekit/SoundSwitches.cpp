/*
 * Flips and displays the two sound channels, keeping the audio service, the stored settings and
 * the marks in step. True means muted throughout, in the settings as in the channel's state.
 */
#include "pagekit/SoundSwitches.h"

#include <cstddef>

#include "data/SetUpData.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AudioClass.h"

namespace SoundSwitches {
namespace {

/// Index of the first of a channel's two marks.
std::size_t FirstMark(bool music) {
  return music ? 0 : 2;
}

void ShowChannel(const Marks& marks, bool music, bool muted) {
  const std::size_t first = FirstMark(music);
  // Effects need marks 2 and 3, so a list of two shows music only.
  if (marks.size() < first + 2) return;
  if (engine::GameObject* sounding = marks[first].Get()) sounding->SetActive(!muted);
  if (engine::GameObject* silent = marks[first + 1].Get()) silent->SetActive(muted);
}

}  // namespace

void Toggle(bool music, const Marks& marks) {
  SDK::AudioClass& audio = SDK::AudioClass::Instance();
  audio.PlayStop(music, !audio.State(music));
  const bool muted = audio.State(music);
  ShowChannel(marks, music, muted);
  SetUpData& settings = SetUpData::Instance();
  (music ? settings.YingYue : settings.YingXiao) = muted;
}

// Reads the stored settings alone and leaves the audio channels untouched.
void Show(const Marks& marks) {
  const SetUpData& settings = SetUpData::Instance();
  ShowChannel(marks, true, settings.YingYue);
  ShowChannel(marks, false, settings.YingXiao);
}

}  // namespace SoundSwitches
