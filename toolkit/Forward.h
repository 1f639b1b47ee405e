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
class LineToSpotsGenerator;
class Mode;
class Particle;
class ParticleEmitter;
class ShapePathParser;
class Spot;
class SpotsGenerator;
class Ticker;

}  // namespace toolkit
