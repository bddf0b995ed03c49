#!/usr/bin/env python3
"""The maker's update server for the tests: serves the files of a folder over
HTTPS on 127.0.0.1 and records every path asked in <pasta>/pedidos.txt. With
--mudo it takes connections and never says a word (a server that hangs). The
port is printed on the first line of stdout. Standard library only; runs until
killed."""

import argparse
import http.server
import os
import socket
import ssl
import sys
import threading
import time


class Tratador(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(os.path.join(self.server.pasta, "pedidos.txt"), "a", encoding="utf-8") as pedidos:
            pedidos.write(self.path + "\n")
        super().do_GET()


def mudo():
    escuta = socket.socket()
    escuta.bind(("127.0.0.1", 0))
    escuta.listen(8)
    print(escuta.getsockname()[1], flush=True)
    presas = []
    while True:
        conexao, _ = escuta.accept()
        presas.append(conexao)


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("--pasta")
    argumentos.add_argument("--certificado")
    argumentos.add_argument("--chave")
    argumentos.add_argument("--mudo", action="store_true")
    a = argumentos.parse_args()
    if a.mudo:
        mudo()
        return
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(a.certificado, a.chave)

    class Servidor(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def server_bind(self):
            import socketserver
            socketserver.TCPServer.server_bind(self)
            self.server_name = "127.0.0.1"
            self.server_port = self.server_address[1]

        def get_request(self):
            conexao, endereco = self.socket.accept()
            return contexto.wrap_socket(conexao, server_side=True, do_handshake_on_connect=False), endereco

        def finish_request(self, request, client_address):
            try:
                request.do_handshake()
            except (ssl.SSLError, OSError):
                return
            super().finish_request(request, client_address)

    def tratador(*args, **kwargs):
        return Tratador(*args, directory=a.pasta, **kwargs)

    servidor = Servidor(("127.0.0.1", 0), tratador)
    servidor.pasta = a.pasta
    print(servidor.server_address[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    main()
