"""The generator refuses broken tables with a message naming the table, and
never stops half-way with a traceback."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DATAS = os.path.join(REPO, "resources", "Datas")
TABLES = ("EnemyUnitData", "TowerTemplateData", "TowerData", "CookData", "FoodTileData", "BackgroundMapData")


class BrokenTables(unittest.TestCase):
    def run_on(self, edit):
        """Runs the generator on a copy of the shipped tables changed by edit(folder)."""
        with tempfile.TemporaryDirectory() as tmp:
            datas = os.path.join(tmp, "Datas")
            os.mkdir(datas)
            for t in TABLES:
                shutil.copy(os.path.join(DATAS, t + ".csv"), datas)
            edit(datas)
            out = os.path.join(tmp, "art")
            p = subprocess.run([sys.executable, "-B", os.path.join(HERE, "artgen.py"), "--datas", datas, "--out", out],
                               capture_output=True, text=True)
            return p, os.path.isdir(out)

    def rewrite(self, datas, table, fn):
        p = os.path.join(datas, table + ".csv")
        with open(p, encoding="utf-8-sig") as fh:
            text = fh.read()
        with open(p, "w", encoding="utf-8") as fh:
            fh.write(fn(text))

    def test_each_fault_is_named_and_nothing_is_written(self):
        cases = [
            ("missing table", lambda d: os.remove(os.path.join(d, "CookData.csv")), "CookData"),
            ("not UTF-8", lambda d: open(os.path.join(d, "FoodTileData.csv"), "ab").write(b"6,\xff\xfe,x\n"),
             "FoodTileData.csv is not a readable UTF-8 table"),
            ("empty name cell", lambda d: self.rewrite(d, "EnemyUnitData", lambda t: t.replace(",Tomato,", ",,", 1)),
             "EnemyUnitData row"),
            ("tower without template row",
             lambda d: self.rewrite(d, "TowerTemplateData", lambda t: t.replace("ParingKnife,", "Renamed,", 1)),
             "ParingKnife has no row in TowerTemplateData"),
            ("frame count too large",
             lambda d: self.rewrite(d, "TowerTemplateData",
                                    lambda t: t.replace("ParingKnife,Direct,0,MissileDirection,LookTarget,UnitCenter,2,4",
                                                        "ParingKnife,Direct,0,MissileDirection,LookTarget,UnitCenter,12,4")),
             "MissileFrames"),
            ("tree outside 1 to 4",
             lambda d: self.rewrite(d, "TowerData", lambda t: t.replace("1001,T1001,ParingKnife,1,", "1001,T1001,ParingKnife,7,")),
             "TreeIndex 7"),
        ]
        for label, edit, message in cases:
            with self.subTest(label):
                p, wrote = self.run_on(edit)
                self.assertEqual(p.returncode, 2, p.stderr)
                self.assertIn(message, p.stderr)
                self.assertNotIn("Traceback", p.stderr)
                self.assertFalse(wrote, "a refused run must leave the art folder alone")


if __name__ == "__main__":
    unittest.main()
