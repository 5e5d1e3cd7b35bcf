// The browser build in Debian's Chromium at a phone's viewport, driven by touch as a player
// would: home, a battle with a tower built, the back key, the save kept across a reload and
// made when the page is hidden, a damaged save kept aside, a missing data file reported, the
// same save as the desktop build after a replay, and the screens as the desktop draws them.
// The page is served as scripts/web.sh serves it (compressed), and what a first visit takes
// before home is counted, with the film and the music fetched after the title.
// Usage: node --test page.test.mjs (KS_WEB_SITE: the site; KS_NATIVE_BUILD: the native build)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { siteServer } from "../../scripts/web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "../..");
const site = process.env.KS_WEB_SITE || join(root, "build/web/site");
const native = process.env.KS_NATIVE_BUILD || join(root, "build");
const shots = process.env.KS_WEB_SHOTS || join(root, "build/web/shots");
const replayFile = join(root, "tests/app/replays/battle-4101-won.replay");
const SAVE = "/home/web_user/.local/share/KitchenSiege/Save.vesk";
const LATE = "kitchen-siege-late.data";
// A first visit may take this much before home is up (the compressed bytes a host sends).
const FIRST_LOAD_LIMIT = 20e6;

let server, base, browser;
before(async () => {
  server = siteServer(site, { "/replay.txt": replayFile });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.KS_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A phone: 360×740 CSS pixels at device scale 3, touch, mobile.
async function phone() {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 },
    deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.log = [];
  page.on("console", (m) => page.log.push(m.text()));
  page.on("pageerror", (e) => page.log.push("page error: " + e.message));
  // What arrived, as sent (compressed), and where in the log each request was made and
  // finished.
  page.requests = [];
  page.transfers = [];
  page.on("request", (r) => page.requests.push({ url: r.url(), at: page.log.length }));
  page.on("requestfinished", async (r) => {
    const at = page.log.length;
    const [sizes, response] = [await r.sizes(), await r.response()];
    page.transfers.push({ url: r.url(), at, bytes: sizes.responseBodySize + sizes.responseHeadersSize,
      encoding: response?.headers()["content-encoding"] });
  });
  return page;
}

// The index of the first log line that matches.
const logIndex = (page, pattern) => page.log.findIndex((l) => pattern.test(l));

async function waitForLog(page, pattern, ms = 90000) {
  const start = Date.now();
  for (;;) {
    if (page.log.some((l) => pattern.test(l))) return;
    if (Date.now() - start > ms)
      assert.fail(`no log line ${pattern} in ${ms / 1000} s; the log:\n` + page.log.join("\n"));
    await page.waitForTimeout(100);
  }
}

// A touch at a point of the game's 1080×1920 layout.
async function tap(page, x, y) {
  const box = await page.locator("#canvas").boundingBox();
  await page.touchscreen.tap(box.x + (x / 1080) * box.width, box.y + (y / 1920) * box.height);
  await page.waitForTimeout(700);
}

async function canvasShot(page, name) {
  const path = join(shots, name + ".png");
  await page.locator("#canvas").screenshot({ path });
  return path;
}

// Mean difference per channel (0..255) of two pictures, compared in the browser at the
// size of the first.
async function difference(page, a, b) {
  const url = (p) => "data:image/png;base64," + readFileSync(p).toString("base64");
  return page.evaluate(async ([ua, ub]) => {
    const load = (u) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = u; });
    const [ia, ib] = [await load(ua), await load(ub)];
    const w = ia.width, h = ia.height, c = new OffscreenCanvas(w, h), g = c.getContext("2d");
    g.drawImage(ia, 0, 0, w, h);
    const pa = g.getImageData(0, 0, w, h).data;
    g.drawImage(ib, 0, 0, w, h);
    const pb = g.getImageData(0, 0, w, h).data;
    let sum = 0;
    for (let i = 0; i < pa.length; i += 4)
      sum += Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2]);
    return sum / (w * h * 3);
  }, [url(a), url(b)]);
}

function desktop(args, dataDir) {
  execFileSync(join(native, "kitchen-siege"), ["--headless", "--data-dir", dataDir, ...args],
    { env: { ...process.env, KS_RESOURCES: join(native, "resources") }, stdio: "pipe" });
}

test("a player taps through home into a battle, builds a tower and goes back", async () => {
  execFileSync("mkdir", ["-p", shots]);
  const page = await phone();
  await page.goto(base);
  await waitForLog(page, /Scene loaded: Home/);
  await page.waitForTimeout(1500);
  await canvasShot(page, "web-home");
  await tap(page, 540, 1614); // START
  await waitForLog(page, /CURRENT STAGE : 4101/);
  // The field takes its first touches once the countdown has ended and the wave is out.
  await waitForLog(page, /WAVE START/);
  await page.waitForTimeout(1000);
  const empty = await canvasShot(page, "web-battle");
  await tap(page, 381, 672); // a slot beside the path
  await tap(page, 603, 828); // the knife among the towers offered
  await tap(page, 408, 1245); // yes
  await page.waitForTimeout(1000);
  const built = await canvasShot(page, "web-battle-tower");
  const slot = { x: 100, y: 170, width: 60, height: 60 };
  const [before, afterBuild] = [empty, built].map((p) => p);
  assert.ok(before && afterBuild);
  const slotPixels = async (p) => {
    const url = "data:image/png;base64," + readFileSync(p).toString("base64");
    return page.evaluate(async ([u, r]) => {
      const i = new Image(); i.src = u; await i.decode();
      const c = new OffscreenCanvas(i.width, i.height), g = c.getContext("2d");
      g.drawImage(i, 0, 0);
      const s = i.width / 360;
      return Array.from(g.getImageData(r.x * s, r.y * s, r.width * s, r.height * s).data);
    }, [url, slot]);
  };
  const [a, b] = [await slotPixels(empty), await slotPixels(built)];
  let changed = 0;
  for (let i = 0; i < a.length; i += 4) if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) > 60) changed++;
  assert.ok(changed > a.length / 4 / 10, "the tapped slot shows a tower");
  await page.goBack();
  await page.waitForTimeout(1000);
  await page.goBack();
  await waitForLog(page, /Scene loaded: Home/, 30000);

  // The record is kept across a reload, and saved when the page is hidden.
  page.log = [];
  await page.reload();
  await waitForLog(page, /^DATALOAD$/);
  await waitForLog(page, /Scene loaded: Home/);
  page.log = [];
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await waitForLog(page, /kept in the browser's storage/, 15000);
  assert.ok(await page.evaluate((p) => Module.FS.analyzePath(p).exists, SAVE));
  await page.context().close();
});

test("a first visit reaches home on 20 MB, the film and music coming after the title", async () => {
  const page = await phone();
  // The film and the music are held back until home is up: a slow line, where the player
  // gets there first.
  let release;
  const held = new Promise((r) => (release = r));
  await page.route("**/" + LATE, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(base);
  await waitForLog(page, /Scene loaded: Title/);
  // A first visit plays the film, which is not here yet: the page shows its bar, and a
  // touch skips the film as ever.
  await waitForLog(page, /Waiting for the film and the music/);
  assert.ok(await page.locator("#loading").isVisible(), "the loading bar shows while the film is on its way");
  await tap(page, 540, 960);
  await waitForLog(page, /Scene loaded: Home/);
  await page.waitForTimeout(1000); // the sizes of the last answers
  const home = logIndex(page, /Scene loaded: Home/);
  const first = page.transfers.filter((t) => t.at <= home);
  const bytes = first.reduce((sum, t) => sum + t.bytes, 0);
  const list = first.map((t) => `${t.url.slice(base.length) || "/"} ${(t.bytes / 1e6).toFixed(2)} MB ${t.encoding || "raw"}`);
  console.log(`before home: ${(bytes / 1e6).toFixed(2)} MB\n  ${list.join("\n  ")}`);
  for (const t of first.filter((t) => /\.(data|wasm|js)$/.test(t.url)))
    assert.equal(t.encoding, "gzip", `${t.url} is sent compressed`);
  assert.ok(bytes <= FIRST_LOAD_LIMIT, `a first visit takes ${(bytes / 1e6).toFixed(2)} MB before home`);
  assert.ok(!first.some((t) => t.url.endsWith(LATE)), "the film and the music are not part of it");
  const asked = page.requests.find((r) => r.url.endsWith(LATE));
  assert.ok(asked && asked.at > logIndex(page, /Scene loaded: Title/), "the late package is asked for after the title is up");

  release();
  await waitForLog(page, /The film and the music have arrived/);
  const late = page.transfers.find((t) => t.url.endsWith(LATE));
  console.log(`the film and the music: ${(late.bytes / 1e6).toFixed(2)} MB ${late.encoding || "raw"}`);
  assert.ok(!(await page.locator("#loading").isVisible()));
  await page.context().close();
});

test("a damaged save in the browser's storage is kept aside and the game starts fresh", async () => {
  const page = await phone();
  await page.goto(base);
  await waitForLog(page, /Scene loaded: (Title|Intro)/);
  await page.evaluate((p) => new Promise((ok) => {
    Module.FS.mkdirTree(p.slice(0, p.lastIndexOf("/")));
    Module.FS.writeFile(p, new Uint8Array([0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0]));
    Module.FS.syncfs(false, ok);
  }), SAVE);
  page.log = [];
  await page.reload();
  await waitForLog(page, /The save file could not be read; it is kept as .*Save\.vesk\.bad/);
  await waitForLog(page, /Scene loaded: Title/);
  const kept = await page.evaluate((p) =>
    Module.FS.readdir(p.slice(0, p.lastIndexOf("/"))).filter((f) => f.includes(".bad")), SAVE);
  assert.equal(kept.length, 1);
  await page.context().close();
});

test("a data file that fails to arrive is reported, or the game goes on without it", async () => {
  const cases = [
    // Without what the game starts with there is no game: the page says why.
    { file: "kitchen-siege.data", then: async (page) => {
      await page.waitForFunction(() => /could not/.test(document.getElementById("message").textContent),
        null, { timeout: 30000 });
      assert.ok(await page.locator("#loading").isVisible());
    } },
    // Without the film and the music the game plays on: the film is passed over, silence.
    { file: LATE, then: async (page) => {
      await waitForLog(page, /The film and the music could not be loaded/);
      await waitForLog(page, /Scene loaded: Home/);
      assert.ok(!(await page.locator("#loading").isVisible()), "no message over the game");
    } },
  ];
  for (const { file, then } of cases) {
    const page = await phone();
    await page.route("**/" + file, (route) => route.fulfill({ status: 404, body: "" }));
    await page.goto(base);
    await then(page);
    await page.context().close();
  }
});

test("a replay ends in the same save bytes as on the desktop", async () => {
  const dir = mkdtempSync(join(tmpdir(), "ks-web-replay-"));
  desktop(["--replay", replayFile], dir);
  const want = readFileSync(join(dir, "Save.vesk"));
  const page = await phone();
  await page.goto(base + "?replay=replay.txt");
  await waitForLog(page, /The game has ended/, 240000);
  const got = Buffer.from(await page.evaluate((p) => Array.from(Module.FS.readFile(p)), SAVE));
  assert.ok(got.equals(want), `the web save (${got.length} bytes) differs from the desktop's (${want.length})`);
  await page.context().close();
});

test("title, home and battle look as the desktop draws them", async () => {
  const screens = { title: ["--scene", "title"], home: ["--scene", "home"],
    battle: ["--scene", "battle", "--stage", "4101"] };
  for (const [name, args] of Object.entries(screens)) {
    const run = [...args, "--frames", "90", "--fixed-dt", "0.033333", "--seed", "1"];
    const dir = mkdtempSync(join(tmpdir(), "ks-web-shot-"));
    const wantPath = join(shots, `desktop-${name}.png`);
    desktop([...run, "--screenshot", wantPath], dir);
    const page = await phone();
    const query = [];
    for (let i = 0; i < run.length; i += 2) query.push(run[i].slice(2) + "=" + run[i + 1]);
    await page.goto(base + "?" + query.join("&") + "&screenshot=/shot.png");
    await waitForLog(page, /The game has ended/, 120000);
    const png = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/shot.png"))));
    const gotPath = join(shots, `web-${name}.png`);
    writeFileSync(gotPath, png);
    const d = await difference(page, wantPath, gotPath);
    console.log(`${name}: the web frame differs from the desktop's by ${d.toFixed(2)} per channel`);
    // The browser draws through WebGL and the desktop test run through SDL's software
    // renderer: edges and scaled pictures differ by a shade, a screen that differs does not.
    assert.ok(d < 6, `${name}: the web frame differs from the desktop's by ${d.toFixed(2)} per channel`);
    await page.context().close();
  }
});
