// Serves the browser version's folder on 127.0.0.1 and prints its address.
//
//   node packaging/web/serve.mjs DIR [--port N]      (N = 0 takes any free port; default 8080)
//
// The build puts a brotli (.br) and a gzip (.gz) copy beside every file of the site; a request
// gets the smallest one its Accept-Encoding takes, with Content-Encoding and Vary set, and the
// file itself when it takes neither or no copy is there. Every answer must be checked again
// (no-cache) and carries an ETag, so a reload or the service worker's install costs a 304 when
// nothing changed. The browser test imports serve() to run the same server on a free port;
// `sent()` tells how many bytes of bodies and headers it has sent.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.xml': 'application/xml',
};

// The precompressed copies, best first: the suffix of the file beside the original and its
// Content-Encoding.
const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

// The codings an Accept-Encoding header allows (a q of 0 refuses one; `*` stands for the rest).
export function acceptedEncodings(header) {
  const q = new Map();
  for (const part of String(header || '').split(',')) {
    const [token, ...params] = part.trim().toLowerCase().split(';');
    if (!token) continue;
    const qp = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    const value = qp ? Number(qp.slice(2)) : 1;
    q.set(token, Number.isFinite(value) ? value : 0);
  }
  return new Set(ENCODINGS.map((e) => e.name).filter((name) => (q.has(name) ? q.get(name) : q.get('*') ?? 0) > 0));
}

function fileSize(file) {
  try {
    const st = statSync(file);
    return st.isFile() ? st : null;
  } catch {
    return null;
  }
}

// Starts serving `dir`; resolves to { server, url, sent } once it listens.
export function serve(dir, port = 0, host = '127.0.0.1') {
  const root = resolve(dir);
  let sentBytes = 0;
  const server = createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    const original = fileSize(file);
    if (!original) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const accepted = acceptedEncodings(req.headers['accept-encoding']);
    let body = file, st = original, coding = null;
    for (const e of ENCODINGS) {
      const copy = accepted.has(e.name) && fileSize(file + e.suffix);
      // A copy older than its file is stale (a build that stopped half-way): the file is sent.
      if (copy && copy.mtimeMs >= original.mtimeMs) {
        [body, st, coding] = [file + e.suffix, copy, e.name];
        break;
      }
    }
    const etag = `"${original.size.toString(36)}-${Math.floor(original.mtimeMs).toString(36)}-${coding || 'identity'}"`;
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      // Every load asks whether the file changed: a new build is taken at the next reload.
      'Cache-Control': 'no-cache',
      'ETag': etag,
      'Vary': 'Accept-Encoding',
    };
    if (coding) headers['Content-Encoding'] = coding;
    const inm = req.headers['if-none-match'];
    if (inm && inm.split(',').map((t) => t.trim().replace(/^W\//, '')).includes(etag)) {
      res.writeHead(304, headers);
      sentBytes += headerBytes(304, headers);
      res.end();
      return;
    }
    headers['Content-Length'] = st.size;
    res.writeHead(200, headers);
    sentBytes += headerBytes(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    createReadStream(body).on('data', (chunk) => { sentBytes += chunk.length; }).pipe(res);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () =>
      ok({ server, url: `http://${host}:${server.address().port}/`, sent: () => sentBytes }));
  });
}

// About what a status line and headers take on the wire.
function headerBytes(status, headers) {
  return `HTTP/1.1 ${status} X\r\n`.length +
    Object.entries(headers).reduce((n, [k, v]) => n + k.length + String(v).length + 4, 0) + 64;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--port');
  const port = at >= 0 ? Number(args[at + 1]) : 8080;
  const dir = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--port');
  if (!dir || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node serve.mjs DIR [--port N]');
    process.exit(2);
  }
  serve(dir, port).then(
    ({ url }) => console.log(`Tobrisen is served at ${url}  (Ctrl+C stops)`),
    (e) => {
      console.error(`cannot serve on 127.0.0.1:${port}: ${e.message} (another port: --port N)`);
      process.exit(1);
    });
}
