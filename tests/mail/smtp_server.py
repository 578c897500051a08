"""A small SMTP server for the mail tests, on a free loopback port.

usage: smtp_server.py MODE CERT KEY OUTDIR USER PASSWORD
MODE: starttls (STARTTLS required, then a login), tls (TLS from the first
byte, then a login) or plain (no TLS offered at all). Prints "PORT n" once
it listens, writes each message to OUTDIR/message-N.eml, and ends by itself
after 30 seconds whatever happens.
"""
import os
import socket
import ssl
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def main():
    mode, cert, key, outdir, user, password = sys.argv[1:7]
    count = [0]

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            with open(os.path.join(outdir, "message-%d.eml" % count[0]), "wb") as f:
                f.write(envelope.original_content or envelope.content)
            return "250 OK"

    def authenticate(server, session, envelope, mechanism, auth_data):
        if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and \
                auth_data.password.decode() == password:
            return AuthResult(success=True)
        return AuthResult(success=False, handled=False)

    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    options = dict(hostname="127.0.0.1", port=port)
    if mode == "starttls":
        options.update(tls_context=context, require_starttls=True, authenticator=authenticate, auth_require_tls=True,
                       auth_required=True)
    elif mode == "tls":
        options.update(ssl_context=context, authenticator=authenticate, auth_require_tls=False, auth_required=True)
    else:
        options.update(authenticator=authenticate, auth_require_tls=False)
    controller = Controller(Handler(), **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    stop = threading.Event()
    stop.wait(30)
    controller.stop()


if __name__ == "__main__":
    main()
