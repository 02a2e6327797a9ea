#pragma once

#include <functional>

class BaseActivity;

/// Text id of the tip "no rewarded video is ready".
inline constexpr int kNoVideoTip = 35;

/// Shows the rewarded video when one is ready and runs `reward` when it grants its reward; with
/// none ready, shows tip 35 instead. True when the video was shown.
bool ShowRewardOrTip(std::function<void()> reward);
/// The same for a reward that acts on `page`: the reward comes frames later, and by then the
/// page may be gone (its level left), in which case nothing runs.
bool ShowRewardOrTip(const BaseActivity& page, std::function<void()> reward);
