/*
 * Declares the toolkit's classes by name alone, so that a header which only holds pointers or
 * references to them need not include their definitions. Code that creates one, derives from it or
 * calls its members needs the full header.
 */
#pragma once

namespace toolkit {

class Animation;
class AnimationDrop;
class AnimationFade;
class AnimationNone;
class AnimationRise;
class AnimationScale;
class BlastEmitter;
class ButtonState;
class CoreButton;
class CoreMC;
class CoreVideo;
class CurveToSpotsGenerator;
class DisplayRef;
class Enum;
class FireflyFactory;
class FireflyParticle;
class IAnimatable;
class IAnimationBehaviour;
class IButton;
class ICoreMC;
class IModable;
class IModeBehaviour;
class IParticleFactory;
class IVideoObserver;
class LineToSpotsGenerator;
class Magnifier;
class Mode;
class Particle;
class ParticleEmitter;
class RVideo;
class SVideo;
class SWFLoader;
class ShapePathParser;
class Spot;
class SpotsGenerator;
class Ticker;
class VidEvent;
class VideoManager;
class VideoState;
class ZoomManager;

}  // namespace toolkit
