#pragma once

#include <QString>
#include <functional>

struct TOpcoesDoESocial;
class TESocialTemporario;

// The open company's eSocial settings for a test that talks to the fake
// service: the test certificate and authorities, every service address on
// `porta` of 127.0.0.1 (their list written into `pasta`). `ajuste` changes
// the options before they are saved.
void ConfiguraServicosDeTeste(int porta, const QString& pasta,
                              const std::function<void(TOpcoesDoESocial&)>& ajuste = {});

// A rubric row waiting to be sent ("2"): key `id`, code 1000 + `id`.
void InsereRubricaEsperando(const TESocialTemporario& empresa, int id);
