# Sourced by the scripts that start Qt programs. Qt wants a private runtime
# folder (XDG_RUNTIME_DIR) and complains in every program started without
# one, as on a build machine or in a container without a login session: the
# scripts then give it a folder of the user's own, mode 700.
quorvane_runtime_dir() {
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ]; then
    return 0
  fi
  local dir="${TMPDIR:-/tmp}/quorvane-runtime-$(id -u)"
  mkdir -p -m 700 "$dir" 2>/dev/null || true
  # Someone else's folder of that name is not ours to use.
  if [ ! -d "$dir" ] || [ -L "$dir" ] || [ ! -O "$dir" ]; then
    dir=$(mktemp -d)
  fi
  chmod 700 "$dir"
  export XDG_RUNTIME_DIR="$dir"
}
