#!/usr/bin/env node
// Serves the game's site as a static host should: `.wasm` as application/wasm, and every
// file sent compressed (gzip, with Content-Encoding) when the browser takes it, from the
// `.gz` that scripts/web.sh writes beside it. The browser test serves the page through it
// too, so what it counts is what a host would send.
// Usage: node serve.mjs SITE [PORT]   (port 0, the default, takes a free one; printed)
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

export const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

function fileAt(path) {
  try {
    const s = statSync(path);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// A server for the folder `site`; `extra` maps more addresses ("/replay.txt") to files.
export function siteServer(site, extra = {}) {
  const root = resolve(site);
  return createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://host").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = extra[path] || resolve(join(root, path === "/" ? "index.html" : path));
    const stat = fileAt(file);
    if (!extra[path] && !file.startsWith(root + sep) || !stat || file.endsWith(".gz")) {
      res.writeHead(404).end();
      return;
    }
    const headers = { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
    const gz = fileAt(file + ".gz");
    const takesGzip = /\bgzip\b/.test(req.headers["accept-encoding"] || "");
    let body = file, size = stat.size;
    if (gz && takesGzip && gz.mtimeMs >= stat.mtimeMs) {
      body = file + ".gz";
      size = gz.size;
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = size;
    res.writeHead(200, headers);
    if (req.method === "HEAD") res.end();
    else createReadStream(body).pipe(res);
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const [site, port = "0"] = process.argv.slice(2);
  if (!site || !fileAt(join(site, "index.html"))) {
    console.error("usage: node serve.mjs SITE [PORT] (SITE holds the page's index.html)");
    process.exit(2);
  }
  const server = siteServer(site);
  server.on("error", (e) => {
    console.error(`serve.mjs: ${e.message}`);
    process.exit(1);
  });
  server.listen(Number(port), "127.0.0.1", () =>
    console.log(`http://127.0.0.1:${server.address().port}/`));
}
