#!/usr/bin/env python3
"""Writes assets/scenes/MotionDemo.json, the scene that shows the motion components at work.

    python3 tools/scenes/demo/make_motion_demo.py

A card whose tiles pop in one after another (UIAnimationsManager), a pulsing button that plays the
pop-in again (ScalePingPong), a bag to drag that snaps back home (Drag), a butterfly flying to and
fro on its own channels (MRS_Manager) and the frame-rate label (EasyFramerateCounter, key F).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_kit import node, write_json  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'scenes', 'MotionDemo.json')
ART = 'sprites/demo/'
PLUM = '#5b2270'


def image(sprite, **extra):
  return dict({'type': 'Image', 'sprite': ART + sprite, 'raycastTarget': False}, **extra)


def label(text, size, color=PLUM, font='sans-bold', **extra):
  return dict({'type': 'Text', 'text': text, 'fontSize': size, 'font': font, 'color': color, 'raycastTarget': False},
              **extra)


def card():
  tiles = [node('Tile%d' % (i + 1), (x, -10), (200, 200), [image('tile_%s.svg' % kind)])
           for i, (x, kind) in enumerate(((-260, 'star'), (0, 'heart'), (260, 'gem')))]
  done = node('AllIn', (0, -168), (600, 60), [label('All in!', 40, '#ff5fa2')])
  return node('Card', (0, 520), (900, 420), [
      image('card.svg'),
      {'type': 'UIAnimationsManager', 'scaleAbleItems': ['Tile1', 'Tile2', 'Tile3'], 'nonScaleAbleItems': ['AllIn'],
       'isInitialDelay': True, 'initialDelay': 0.4, 'scaleTime': 0.6, 'nextScaleDelay': 0.3, 'appearTime': 0.6,
       'alphaChange': True, 'scaleType': 'easeOutBack', 'inLoop': True},
  ], [node('Header', (0, 160), (800, 80), [label('Pop-in panel', 44, '#ffffff')])] + tiles + [done])


def pulse_button():
  return node('ReplayButton', (0, 200), (420, 140), [
      {'type': 'Image', 'sprite': ART + 'button.svg'},
      {'type': 'Button', 'onClick': [{'target': '/Canvas/Card', 'component': 'UIAnimationsManager',
                                      'method': 'AnimEffect', 'args': []}]},
      {'type': 'ScalePingPong', 'MoveSpeed': 0.5, 'canWait': True, 'waitTime': 0.6},
  ], [node('Label', (0, 6), (380, 100), [label('Replay', 50, '#ffffff', outline=True)])])


def drag_zone():
  home = node('Home', (0, -200), (300, 300), [image('ring.svg')], active=False)
  hint = node('Hint', (120, -100), (110, 110), [image('hint.svg')], active=False)
  sparks = node('Sparks', (0, 0), (10, 10), [
      {'type': 'ParticleSystem', 'sprite': ART + 'spark.svg', 'burstCount': 14, 'lifetime': 0.8, 'speed': 320,
       'gravity': -500, 'size': 30, 'playOnAwake': True, 'loop': True,
       'colors': ['#ffc53d', '#ffffff', '#ff8fbf']}], active=False)
  bag = node('Bag', (0, -200), (220, 220), [
      {'type': 'Image', 'sprite': ART + 'bag.svg'},
      {'type': 'BoxCollider2D'},
      {'type': 'Drag', 'isCanvasObject': True, 'MouseDownIndicator': '/Canvas/Home', 'MouseUpIndicator': '/Canvas/Hint',
       'triggerParticles': 'Sparks', 'downSortingOrder': 10, 'upSortinggOrder': 0},
  ], [sparks])
  caption = node('DragCaption', (0, -370), (800, 60), [label('Drag the bag - it snaps back home', 36)])
  return [home, caption, bag, hint]


def mover():
  track = node('Track', (0, -580), (900, 40), [image('track.svg')])
  fly = node('Butterfly', (-380, -520), (200, 160), [
      image('butterfly.svg'),
      {'type': 'MRS_Manager',
       'movementProps': {'moveNow': 'yes', 'easeType': 'easeOutBack', 'loopType': 'pingPong', 'moveFrom': True,
                         'moveFromPosition': [-380, -520, 0], 'moveToPosition': [380, -520, 0], 'moveTime': 1.6,
                         'isLocal': True, 'randomMoveDelay': True, 'minMoveDelayValue': 0.2,
                         'maxMoveDelayValue': 0.9},
       'rotationProps': {'rotateNow': 'yes', 'loopType': 'pingPong', 'rotationAngle': [0, 0, -14],
                         'rotationTime': 0.8, 'isLocal': True},
       'scaleProps': {'scaleNow': 'yes', 'loopType': 'pingPong', 'fromTo': True, 'scaleFrom': [1, 1, 1],
                      'scaleTo': [0.55, 1, 1], 'scaleTime': 0.22, 'isLocal': True}},
  ])
  caption = node('MoverCaption', (0, -640), (800, 50), [label('MRS_Manager: move, turn and flap channels', 30)])
  return [track, fly, caption]


def fps():
  return node('FpsPlate', (0, -812), (1000, 280), [image('plate.svg')], [
      node('Fps', (0, 0), (940, 250), [
          label('', 22, '#f3e9ff', font='mono', alignment='MiddleLeft'),
          {'type': 'EasyFramerateCounter', 'FramerateCounterText': '.', 'keyCode': 102, 'PcSpecs': True,
           'QualitySpecs': True}])])


def scene():
  canvas = node('Canvas', components=[{'type': 'Canvas'}], children=[
      {'name': 'Background', 'transform': {'stretch': True}, 'components': [image('bg.svg')]},
      node('Title', (0, 850), (1000, 110), [label('Motion demo', 80)]),
      node('Subtitle', (0, 772), (1000, 50), [label('Press F to hide or show the frame-rate label', 30, font='sans')]),
      card(), pulse_button(), *drag_zone(), *mover(), fps()])
  camera = {'name': 'Main Camera', 'tag': 'MainCamera',
            'components': [{'type': 'Camera', 'orthographic': True, 'backgroundColor': '#2a0d3a'}]}
  return {'objects': [camera, canvas]}


def main():
  write_json(OUT, scene())
  print('wrote', os.path.normpath(OUT))


if __name__ == '__main__':
  main()
