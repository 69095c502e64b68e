"""Writes a generated source in one step: the build runs a generator once
for each target whose sources list its output, so two runs may overlap,
and a compiler must never read a file that one of them has only begun."""

import os
import tempfile


def write_generated(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    descriptor, temporary = tempfile.mkstemp(dir=folder, prefix=".generating-")
    try:
        with os.fdopen(descriptor, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise
