#pragma once

// The untimed setting of the payroll benches: a new installation in a folder,
// the events, a company and its workers, the movement data module.

#include <QString>
#include <optional>

#include "registers/SessaoSemJanela.h"

// Names the program in the failures below ("bench_folha: ...").
void DefineNomeDoBench(const char* nome);
[[noreturn]] void Falha(const char* texto);

// The main database of a new installation in `base` (through `servidor` when
// not empty).
void CriaInstalacao(const QString& base, const QString& servidor);
void Sessao(std::optional<TSessaoSemJanela>& sessao, const QString& base, const QString& servidor);
void Evento(int codigo, const char* descricao, const char* tipo, const char* coeficiente, double taxa,
            const char* formula, bool incide);
void AbreEmpresa(const QString& codigo, const QString& nome, bool cria);
// Workers 1 to `quantos`, admitted 01/01/2020 in category 01, 220 hours.
void CriaTrabalhadores(int quantos);
// The movement data module with its browses on 02/2024.
void AbreMovimento();
