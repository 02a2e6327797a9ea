#pragma once

/// Registers the audio components with their fields (AudioSource, ButtonAudio) and the loader of
/// "Audio/<name>" clips.
void RegisterAudioTypes();
