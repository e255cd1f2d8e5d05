#!/bin/sh
# The announcer's four calls, spoken by espeak-ng (Debian package espeak-ng), 22050 Hz mono.
# Run from this folder: sh make.sh
set -e
say() { espeak-ng -v en-us+m3 -s 155 -p 40 -a 180 -w "$1.wav" "$2"; }
say start "Three, two, one. Go!"
say excellent "Excellent flying!"
say choose "Pilots, choose your medal."
say last_lap "Last lap!"
