#pragma once

/// Registers the ball, its contacts, its joystick and the follow camera: YiDongEntity,
/// LeadEntity, UIJoystick, GameCameraEntity with their fields, and the Views and the Listen.
void RegisterGameplayBallTypes();
