// Every number that shapes how ropes behave. Lengths are world units and times are seconds.
// Stored rope shapes are resting states of these values: after a change, generate the levels again.
#pragma once

namespace platform::rope {

// Shape

inline constexpr int kParticlesPerRope = 32;
inline constexpr float kRopeRadius = 0.11f;

// A rope ends this far above its anchor. Hanging clear of the floor, the lower of two crossed ropes gives way
// as much as the upper one, so a pile seldom bridges a rope without touching it.
inline constexpr float kEndHeight = 0.33f;

// The post is a ball that encloses the rope's end and reaches into the floor. A rope from beneath is stopped
// by it; one at resting height meets it above its middle and rides over.
inline constexpr float kPostRadius = 0.24f;
inline constexpr float kPostDrop = kPostRadius - kRopeRadius;  // from the rope's end to the ball's centre

// A bolt is taller than any pile of ropes and lower than the post of a held pin.
inline constexpr float kBoltRadius = 0.24f;
inline constexpr float kBoltHeight = 1.0f;

// Forces

// Ropes are elastic bands without a rest length, so none goes slack or coils up. A particle's acceleration is
// this (1/s²) times the second difference of the positions around it.
inline constexpr float kTension = 50000;
inline constexpr float kGravity = 30;
inline constexpr float kDrag = 28;  // 1/s; a little under critical for a rope's slowest swing
// The share of its speed relative to its neighbours that a particle loses in a substep. It calms ripples.
inline constexpr float kViscosity = 0.2f;
// An end yields this much to a contact, where an inner particle yields 1. It is not 0, so that an end which
// is driven into something goes round it and not through it.
inline constexpr float kEndInverseMass = 0.01f;

// Stepping

inline constexpr int kSubstepsPerSecond = 720;
inline constexpr int kContactIterations = 2;
// Of a longer frame only this much is simulated.
inline constexpr float kLongestAdvance = 0.5f;
// Ends reach a moved anchor within this time, which leaves the rest of a long frame for ropes to come down.
inline constexpr float kLongestAnchorMove = 1.0f / 30;

// Contacts

// No particle moves farther in one substep than this, nor farther than the share below of its distance from
// another body's centre line. As the share is under a half, two centre lines can never meet.
inline constexpr float kLongestMove = 0.09f;
inline constexpr float kSafeShareOfDistance = 0.45f;
// Surfaces this close are solved as a contact and reported.
inline constexpr float kContactMargin = 0.02f;
// The list of nearby pairs serves until a body has travelled this far.
inline constexpr float kPairSkin = 0.12f;
// A rope that is squeezed from straight above is sent aside by a normal that leans at least this much.
inline constexpr float kLeastLean = 0.3f;

// Sleep

// The simulation sleeps once no particle has drifted farther than this within the time.
inline constexpr float kSleepDrift = 0.002f;
inline constexpr float kSleepTime = 0.2f;

}  // namespace platform::rope
