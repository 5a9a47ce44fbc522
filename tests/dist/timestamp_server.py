#!/usr/bin/env python3
"""A throwaway RFC 3161 time-stamp server for the signing test: answers each request POSTed to it on
127.0.0.1 with `openssl ts -reply` under the given configuration.
    timestamp_server.py CONFIG PORT_FILE
Writes the port it listens on to PORT_FILE once it is ready, then serves until it is ended."""
import http.server
import subprocess
import sys
import tempfile

config, port_file = sys.argv[1], sys.argv[2]


class TimeStamper(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.NamedTemporaryFile(suffix=".tsq") as request:
            request.write(query)
            request.flush()
            reply = subprocess.run(["openssl", "ts", "-reply", "-config", config, "-queryfile", request.name],
                                   capture_output=True)
        if reply.returncode != 0:
            self.send_error(500, reply.stderr.decode(errors="replace"))
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply.stdout)))
        self.end_headers()
        self.wfile.write(reply.stdout)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamper)
with open(port_file, "w") as out:
    out.write(str(server.server_address[1]))
server.serve_forever()
