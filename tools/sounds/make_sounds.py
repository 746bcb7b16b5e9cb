#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/ (16-bit mono WAV, 22050 Hz).

  python3 tools/sounds/make_sounds.py

Everything is made from sine, triangle and saw waves, filtered noise and envelopes, with a
fixed random seed, so the files come out the same on every run. The two tunes loop without
a seam: notes that ring past the end of a loop are folded back onto its start.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'sounds')
TAU = 2 * math.pi


# ---------------------------------------------------------------- building blocks

def hz(note):
  """Frequency of a note name such as 'A4', 'C#5' or 'Bb3'."""
  names = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}
  n = names[note[0]]
  rest = note[1:]
  if rest[0] == '#':
    n += 1
    rest = rest[1:]
  elif rest[0] == 'b':
    n -= 1
    rest = rest[1:]
  return 440.0 * 2 ** ((n + (int(rest) - 4) * 12) / 12)


class Track:
  """A mono buffer of floats; with loop=True, mixing wraps around the end."""

  def __init__(self, seconds, loop=False):
    self.n = int(round(seconds * RATE))
    self.data = [0.0] * self.n
    self.loop = loop

  def mix(self, start, samples, gain=1.0):
    i0 = int(round(start * RATE))
    data, n = self.data, self.n
    for k, v in enumerate(samples):
      i = i0 + k
      if i >= n:
        if not self.loop:
          break
        i %= n
      data[i] += v * gain

  def normalise(self, peak=0.89):
    m = max(1e-9, max(abs(v) for v in self.data))
    g = peak / m
    self.data = [v * g for v in self.data]

  def fade(self, seconds_in=0.0, seconds_out=0.004):
    a, b = int(seconds_in * RATE), int(seconds_out * RATE)
    for i in range(min(a, self.n)):
      self.data[i] *= i / a
    for i in range(min(b, self.n)):
      self.data[self.n - 1 - i] *= i / b

  def save(self, name):
    os.makedirs(OUT, exist_ok=True)
    frames = b''.join(struct.pack('<h', max(-32767, min(32767, int(round(v * 32767))))) for v in self.data)
    path = os.path.join(OUT, name)
    with wave.open(path, 'wb') as w:
      w.setnchannels(1)
      w.setsampwidth(2)
      w.setframerate(RATE)
      w.writeframes(frames)
    return path


def env(n, attack, decay, sustain=0.0, release=0.0, hold=None):
  """ADSR envelope of n samples: attack and decay in seconds, sustain level, release at the end."""
  a, d, r = max(1, int(attack * RATE)), max(1, int(decay * RATE)), int(release * RATE)
  out = []
  for i in range(n):
    if i < a:
      v = i / a
    elif i < a + d:
      v = 1 - (1 - sustain) * (i - a) / d
    else:
      v = sustain
    if r and i >= n - r:
      v *= (n - i) / r
    out.append(v)
  return out


def expdecay(n, tau, attack=0.002):
  a = max(1, int(attack * RATE))
  return [(i / a if i < a else 1.0) * math.exp(-(i / RATE) / tau) for i in range(n)]


def tone(freq, seconds, partials=((1, 1.0),), envelope=None, vibrato=0.0, vib_rate=5.0, detune=0.0, glide_to=None):
  """Additive tone: partials are (multiple, amplitude); optional vibrato (semitones) and glide."""
  n = int(seconds * RATE)
  e = envelope or [1.0] * n
  out = []
  phase = [0.0] * len(partials)
  for i in range(n):
    t = i / RATE
    f = freq if glide_to is None else freq * (glide_to / freq) ** (i / max(1, n - 1))
    if vibrato:
      f *= 2 ** (vibrato * math.sin(TAU * vib_rate * t) / 12)
    s = 0.0
    for k, (mult, amp) in enumerate(partials):
      phase[k] += TAU * f * mult * (1 + detune * k) / RATE
      s += amp * math.sin(phase[k])
    out.append(s * e[i])
  return out


def noise(seconds, rng, cutoff=None, highpass=None, envelope=None):
  """White noise, optionally one-pole low-passed and/or high-passed."""
  n = int(seconds * RATE)
  e = envelope or [1.0] * n
  out = []
  lp = hpin = hpout = 0.0
  al = 1 - math.exp(-TAU * cutoff / RATE) if cutoff else 1.0
  ah = math.exp(-TAU * highpass / RATE) if highpass else 0.0
  for i in range(n):
    x = rng.uniform(-1, 1)
    lp += al * (x - lp)
    y = lp
    if highpass:
      hpout = ah * (hpout + y - hpin)
      hpin = y
      y = hpout
    out.append(y * e[i])
  return out


def lowpass(samples, cutoff):
  a = 1 - math.exp(-TAU * cutoff / RATE)
  y = 0.0
  out = []
  for x in samples:
    y += a * (x - y)
    out.append(y)
  return out


def saw(freq, seconds, envelope, harmonics=10):
  return tone(freq, seconds, tuple((k, 1.0 / k) for k in range(1, harmonics + 1)), envelope)


BELL = ((1, 1.0), (2, 0.45), (3, 0.18), (4.2, 0.12))
PIANO = ((1, 1.0), (2, 0.5), (3, 0.22), (4, 0.1))
FLUTE = ((1, 1.0), (2, 0.18), (3, 0.06))
PLUCK = ((1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2), (5, 0.1))
TRI = ((1, 1.0), (3, 1 / 9), (5, 1 / 25), (7, 1 / 49))


def bell(freq, seconds, tau=0.25):
  n = int(seconds * RATE)
  return tone(freq, seconds, BELL, expdecay(n, tau))


# ---------------------------------------------------------------- sound effects

def click():
  t = Track(0.07)
  rng = random.Random(1)
  n = int(0.05 * RATE)
  t.mix(0, tone(1500, 0.05, ((1, 1.0), (2.7, 0.3)), expdecay(n, 0.012)))
  t.mix(0, noise(0.01, rng, cutoff=6000, envelope=expdecay(int(0.01 * RATE), 0.003)), 0.4)
  t.normalise(0.7)
  t.fade(0, 0.005)
  return t


def item_select():
  t = Track(0.32)
  t.mix(0.0, bell(hz('E6'), 0.2, 0.08), 0.8)
  t.mix(0.07, bell(hz('B6'), 0.25, 0.1), 0.7)
  t.mix(0.0, tone(hz('E5'), 0.12, PLUCK, expdecay(int(0.12 * RATE), 0.04)), 0.35)
  t.normalise(0.75)
  t.fade(0, 0.01)
  return t


def category():
  t = Track(0.26)
  rng = random.Random(2)
  n = int(0.16 * RATE)
  sweep = noise(0.16, rng, cutoff=2500, highpass=600, envelope=env(n, 0.06, 0.1))
  t.mix(0, sweep, 0.6)
  t.mix(0.09, tone(hz('A5'), 0.16, PLUCK, expdecay(int(0.16 * RATE), 0.05)), 0.7)
  t.normalise(0.7)
  t.fade(0, 0.01)
  return t


def purchase():
  t = Track(0.9)
  rng = random.Random(3)
  # the drawer's clunk, then a bright arpeggio over a ringing chord
  t.mix(0, noise(0.05, rng, cutoff=1800, envelope=expdecay(int(0.05 * RATE), 0.015)), 0.7)
  t.mix(0.0, tone(hz('C4'), 0.08, TRI, expdecay(int(0.08 * RATE), 0.03)), 0.5)
  for k, note in enumerate(['C6', 'E6', 'G6', 'C7']):
    t.mix(0.05 + 0.06 * k, bell(hz(note), 0.6, 0.18), 0.55)
  for k in range(5):
    f = 3200 + 500 * k
    t.mix(0.1 + 0.015 * k, tone(f, 0.3, ((1, 1.0), (1.51, 0.4)), expdecay(int(0.3 * RATE), 0.07)), 0.12)
  t.normalise(0.8)
  t.fade(0, 0.02)
  return t


def coins():
  t = Track(0.85)
  rng = random.Random(4)
  at = 0.0
  for k in range(7):
    f = rng.uniform(2600, 3900)
    n = int(0.22 * RATE)
    t.mix(at, tone(f, 0.22, ((1, 1.0), (1.47, 0.5), (2.09, 0.25)), expdecay(n, 0.05)), 0.6 - 0.04 * k)
    at += rng.uniform(0.05, 0.1)
  t.normalise(0.75)
  t.fade(0, 0.02)
  return t


def win():
  t = Track(2.4)
  def brass(note, start, seconds, gain):
    n = int(seconds * RATE)
    s = lowpass(saw(hz(note), seconds, env(n, 0.03, 0.15, 0.75, 0.12), 8), 2400)
    t.mix(start, s, gain)
  for k, note in enumerate(['C5', 'E5', 'G5']):
    brass(note, 0.14 * k, 0.16, 0.5)
  for note in ['C5', 'E5', 'G5', 'C6']:
    brass(note, 0.44, 1.6, 0.32)
  t.mix(0.44, tone(hz('C3'), 1.6, TRI, env(int(1.6 * RATE), 0.02, 0.4, 0.6, 0.3)), 0.5)
  for k, note in enumerate(['G6', 'C7', 'E7', 'G7']):
    t.mix(0.5 + 0.09 * k, bell(hz(note), 0.8, 0.25), 0.22)
  rng = random.Random(5)
  t.mix(0.44, noise(1.2, rng, cutoff=9000, highpass=5000, envelope=expdecay(int(1.2 * RATE), 0.35)), 0.15)
  t.normalise(0.85)
  t.fade(0, 0.05)
  return t


def lose():
  t = Track(1.9)
  at = 0.0
  for note, seconds in [('G4', 0.36), ('F#4', 0.36), ('F4', 0.36), ('E4', 0.8)]:
    n = int(seconds * RATE)
    s = tone(hz(note), seconds, TRI + ((2, 0.2),), env(n, 0.02, 0.1, 0.7, 0.1), vibrato=0.25 if seconds > 0.5 else 0,
             vib_rate=6)
    t.mix(at, lowpass(s, 1800), 0.6)
    at += seconds
  t.normalise(0.75)
  t.fade(0, 0.05)
  return t


def countdown_tick():
  t = Track(0.1)
  rng = random.Random(6)
  n = int(0.08 * RATE)
  t.mix(0, tone(1050, 0.08, ((1, 1.0), (2.3, 0.35)), expdecay(n, 0.018)), 0.8)
  t.mix(0, noise(0.012, rng, cutoff=5000, envelope=expdecay(int(0.012 * RATE), 0.004)), 0.3)
  t.normalise(0.75)
  t.fade(0, 0.005)
  return t


def camera_shutter():
  t = Track(0.32)
  rng = random.Random(7)
  for at, g in [(0.0, 1.0), (0.06, 0.75)]:
    n = int(0.035 * RATE)
    t.mix(at, noise(0.035, rng, cutoff=7000, highpass=900, envelope=expdecay(n, 0.008)), g)
    t.mix(at, tone(2400, 0.02, ((1, 1.0),), expdecay(int(0.02 * RATE), 0.004)), 0.3 * g)
  n = int(0.2 * RATE)
  t.mix(0.08, noise(0.2, rng, cutoff=1200, highpass=300, envelope=env(n, 0.03, 0.17)), 0.12)
  t.normalise(0.8)
  t.fade(0, 0.01)
  return t


# ---------------------------------------------------------------- music

def kick(seconds=0.25):
  n = int(seconds * RATE)
  return tone(110, seconds, ((1, 1.0),), expdecay(n, 0.07), glide_to=45)


def hat(rng, seconds=0.05):
  n = int(seconds * RATE)
  return noise(seconds, rng, cutoff=10000, highpass=6000, envelope=expdecay(n, 0.012))


def clap(rng, seconds=0.14):
  n = int(seconds * RATE)
  return noise(seconds, rng, cutoff=4000, highpass=900, envelope=expdecay(n, 0.035))


CHORDS = {
    'F': ['F3', 'A3', 'C4', 'F4'], 'Dm': ['D3', 'F3', 'A3', 'D4'], 'Bb': ['Bb2', 'D3', 'F3', 'Bb3'],
    'C': ['C3', 'E3', 'G3', 'C4'], 'Am': ['A2', 'C3', 'E3', 'A3'], 'G': ['G2', 'B2', 'D3', 'G3'],
    'Gm': ['G2', 'Bb2', 'D3', 'G3'],
}


def music_menu():
  """A gentle loop in F major: electric piano, triangle bass, a flute melody and soft drums."""
  bpm = 96
  beat = 60 / bpm
  bars = 8
  t = Track(bars * 4 * beat, loop=True)
  rng = random.Random(11)
  progression = ['F', 'Dm', 'Bb', 'C', 'F', 'Dm', 'Gm', 'C']
  for bar, name in enumerate(progression):
    b0 = bar * 4 * beat
    notes = CHORDS[name]
    # piano: chord on 1, broken chord on the and-of-2 and 3
    for k, note in enumerate(notes[1:]):
      f = hz(note) * 2
      n = int(1.6 * RATE)
      t.mix(b0 + 0.01 * k, tone(f, 1.6, PIANO, expdecay(n, 0.5)), 0.12)
    for k, step in enumerate([1.5, 2.0, 2.5, 3.0, 3.5]):
      note = notes[1 + k % 3]
      n = int(0.9 * RATE)
      t.mix(b0 + step * beat, tone(hz(note) * 2, 0.9, PIANO, expdecay(n, 0.3)), 0.07)
    # bass: root on 1 and 3, fifth on 4
    root = hz(notes[0]) / 2 if hz(notes[0]) > 120 else hz(notes[0])
    for step, mult, length in [(0, 1, 1.6), (2, 1, 0.9), (3, 1.5, 0.9)]:
      n = int(length * beat * RATE)
      t.mix(b0 + step * beat, tone(root * mult, length * beat, TRI, env(n, 0.01, 0.2, 0.6, 0.08)), 0.35)
    # drums: soft kick on 1 and 3, hats on the off-beats
    for step in (0, 2):
      t.mix(b0 + step * beat, kick(), 0.35)
    for step in (0.5, 1.5, 2.5, 3.5):
      t.mix(b0 + step * beat, hat(rng), 0.08)
  # melody (beats from the loop start, note, length in beats)
  melody = [
      (0, 'A5', 1), (1, 'C6', 1), (2, 'A5', 0.5), (2.5, 'G5', 0.5), (3, 'F5', 1),
      (4, 'D5', 1.5), (5.5, 'F5', 0.5), (6, 'A5', 2),
      (8, 'Bb5', 1), (9, 'A5', 0.5), (9.5, 'G5', 0.5), (10, 'F5', 1), (11, 'D5', 1),
      (12, 'E5', 1.5), (13.5, 'G5', 0.5), (14, 'C6', 2),
      (16, 'A5', 1), (17, 'C6', 1), (18, 'D6', 0.5), (18.5, 'C6', 0.5), (19, 'A5', 1),
      (20, 'F5', 1.5), (21.5, 'A5', 0.5), (22, 'D6', 2),
      (24, 'D6', 1), (25, 'C6', 0.5), (25.5, 'Bb5', 0.5), (26, 'G5', 1), (27, 'Bb5', 1),
      (28, 'A5', 1), (29, 'G5', 1), (30, 'E5', 1), (31, 'C5', 1),
  ]
  for at, note, length in melody:
    secs = length * beat * 0.95
    n = int(secs * RATE)
    t.mix(at * beat, tone(hz(note), secs, FLUTE, env(n, 0.04, 0.15, 0.7, 0.08), vibrato=0.08, vib_rate=5), 0.2)
  t.normalise(0.8)
  return t


def music_show():
  """A brighter runway loop in A minor: plucked chords, a bouncing bass, claps and a hook."""
  bpm = 112
  beat = 60 / bpm
  bars = 8
  t = Track(bars * 4 * beat, loop=True)
  rng = random.Random(12)
  progression = ['Am', 'F', 'C', 'G', 'Am', 'F', 'C', 'G']
  for bar, name in enumerate(progression):
    b0 = bar * 4 * beat
    notes = CHORDS[name]
    # plucked chord stabs on the off-beats
    for step in (0.5, 1.5, 2.5, 3.5):
      for k, note in enumerate(notes[1:]):
        n = int(0.3 * RATE)
        t.mix(b0 + step * beat + 0.005 * k, tone(hz(note) * 2, 0.3, PLUCK, expdecay(n, 0.08)), 0.06)
    # eighth-note bass on the root with an octave jump
    root = hz(notes[0])
    while root > 110:
      root /= 2
    for k in range(8):
      mult = 2 if k in (3, 7) else 1
      n = int(0.5 * beat * RATE)
      t.mix(b0 + k * 0.5 * beat, lowpass(saw(root * mult, 0.5 * beat, env(n, 0.005, 0.1, 0.5, 0.03), 6), 900), 0.28)
    for step in (0, 1, 2, 3):
      t.mix(b0 + step * beat, kick(), 0.45)
    for step in (1, 3):
      t.mix(b0 + step * beat, clap(rng), 0.22)
    for k in range(8):
      t.mix(b0 + (k * 0.5 + 0.25) * beat, hat(rng, 0.035), 0.06)
  hook = [(0, 'E5'), (0.5, 'A5'), (1, 'C6'), (1.5, 'B5'), (2, 'A5'), (3, 'E5'), (3.5, 'G5'),
          (4, 'F5'), (4.5, 'A5'), (5, 'C6'), (6, 'A5'), (7, 'F5'),
          (8, 'E5'), (8.5, 'G5'), (9, 'C6'), (9.5, 'D6'), (10, 'E6'), (11, 'C6'),
          (12, 'D6'), (12.5, 'B5'), (13, 'G5'), (14, 'B5'), (15, 'D6')]
  for rep in (0, 16):
    for at, note in hook:
      secs = 0.45 * beat
      n = int(0.5 * RATE)
      s = tone(hz(note), 0.5, BELL, expdecay(n, 0.16))
      t.mix((rep + at) * beat, s, 0.2 if rep == 0 else 0.17)
  t.normalise(0.8)
  return t


SOUNDS = {
    'click.wav': click,
    'item_select.wav': item_select,
    'category.wav': category,
    'purchase.wav': purchase,
    'coins.wav': coins,
    'win.wav': win,
    'lose.wav': lose,
    'countdown_tick.wav': countdown_tick,
    'camera_shutter.wav': camera_shutter,
    'music_menu.wav': music_menu,
    'music_show.wav': music_show,
}


def main():
  total = 0
  for name, make in SOUNDS.items():
    path = make().save(name)
    size = os.path.getsize(path)
    total += size
    print('%-20s %7.2f s %8d bytes' % (name, (size - 44) / 2 / RATE, size))
  print('total %.2f MB in %s' % (total / 1e6, os.path.relpath(OUT, ROOT)))


if __name__ == '__main__':
  main()
