# Whatever stops a program from running ends it with one clear line.
source "$(dirname "$0")/common.sh"

refused "--colour" "$bin/quvaro" --colour
refused "WIDTHxHEIGHT" "$bin/quvaro" --size 1280
refused "cannot be used" "$bin/quvaro" --profile /dev/null/profile
refused "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$bin/quvaro"
refused "OpenGL ES 3" env SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json "$bin/quvaro"
refused "cannot be read" "$bin/quvaro-play" "$work/missing.play"
refused "no benchmark" "$bin/quvaro-bench" load.nothing

cp -rL "$bin/../data" "$work/damaged"
echo "not a picture" >"$work/damaged/pictures/logo.svg"
echo start >"$work/start.play"
refused "logo.svg" env QUVARO_DATA="$work/damaged" "$bin/quvaro-play" "$work/start.play"
