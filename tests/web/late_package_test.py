"""The split of the resources for the page: which files are fetched after the title, what
the first package keeps, and the list both sides read."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts/web/late-package.py"
NAMES = ["Videos/", "Sounds/testBGM1", "Sounds/StoryBGM"]


class LatePackage(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.base = Path(self.dir.name)
        self.root = self.base / "resources"
        # A track as Ogg and one as WAV, beside names that only start alike.
        for rel, data in {"Videos/Intro.ogv": b"film", "Sounds/testBGM1.ogg": b"tune1",
                          "Sounds/StoryBGM.wav": b"story", "Sounds/testBGM10.wav": b"other",
                          "Sounds/StoryBGM/Note.wav": b"note", "VideosOld/Intro.ogv": b"old",
                          "Datas/TowerData.csv": b"Key\n"}.items():
            (self.root / rel).parent.mkdir(parents=True, exist_ok=True)
            (self.root / rel).write_bytes(data)

    def tearDown(self):
        self.dir.cleanup()

    def split(self, names=NAMES):
        return subprocess.run([sys.executable, SCRIPT, self.root, self.base / "first",
                               self.base / "late.data", *names], capture_output=True, text=True)

    def test_the_named_files_go_late_in_any_format_and_the_rest_stays_first(self):
        self.assertEqual(self.split().returncode, 0)
        listed = (self.base / "first/.arriving").read_text().splitlines()
        self.assertEqual(listed, ["Videos/Intro.ogv 0 4", "Sounds/testBGM1.ogg 4 9",
                                  "Sounds/StoryBGM.wav 9 14"])
        self.assertEqual((self.base / "late.data").read_bytes(), b"filmtune1story")
        first = sorted(p.relative_to(self.base / "first").as_posix()
                       for p in (self.base / "first").rglob("*") if p.is_file())
        self.assertEqual(first, [".arriving", "Datas/TowerData.csv", "Sounds/StoryBGM/Note.wav",
                                 "Sounds/testBGM10.wav", "VideosOld/Intro.ogv"])

    def test_a_second_split_follows_the_resources_and_leaves_unchanged_files_alone(self):
        self.split()
        late = self.base / "late.data"
        os.utime(late, (0, 0))
        (self.root / "Datas/TowerData.csv").unlink()
        (self.root / "Datas/WaveData.csv").write_bytes(b"Wave\n")
        self.assertEqual(self.split().returncode, 0)
        self.assertEqual(late.stat().st_mtime, 0, "the same bytes are not written again")
        self.assertFalse((self.base / "first/Datas/TowerData.csv").exists())
        self.assertEqual((self.base / "first/Datas/WaveData.csv").read_bytes(), b"Wave\n")

    def test_a_resource_changed_in_place_changes_the_stamp_the_game_links_on(self):
        self.split()
        stamp = self.base / "first.stamp"
        before = stamp.read_text()
        os.utime(stamp, (0, 0))
        self.split()
        self.assertEqual(stamp.stat().st_mtime, 0, "nothing changed, nothing to link")
        with open(self.root / "Datas/TowerData.csv", "r+b") as table:  # same inode
            table.write(b"Key,Name\n")
        self.split()
        self.assertNotEqual(stamp.read_text(), before)

    def test_a_name_that_takes_no_file_stops_the_build(self):
        done = self.split(NAMES + ["Sounds/testBGM2"])
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("'Sounds/testBGM2' names no file", done.stderr)


if __name__ == "__main__":
    unittest.main()
