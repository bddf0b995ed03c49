#pragma once

// The untimed setting of the payroll benches: a new installation in a folder,
// the events, a company and its workers, the movement data module.

#include <QString>
#include <optional>

#include "InstalacaoDoBench.h"
#include "registers/SessaoSemJanela.h"

void Sessao(std::optional<TSessaoSemJanela>& sessao, const QString& base, const QString& servidor);
void Evento(int codigo, const char* descricao, const char* tipo, const char* coeficiente, double taxa,
            const char* formula, bool incide);
void AbreEmpresa(const QString& codigo, const QString& nome, bool cria);
// Workers 1 to `quantos`, admitted 01/01/2020 in category 01, 220 hours.
void CriaTrabalhadores(int quantos);
// The events of the bench company: a salary by formula (1), an extra of 10 %
// by rate (2) and the automatic ones (921 IRRF, 922 INSS, 924 family allowance).
void CriaEventosDoBench();
// In an open session: the events above, the company 001 "EMPRESA DO BENCH"
// created and opened, and its workers 1 to `trabalhadores`.
void CriaEmpresaDoBench(int trabalhadores);
// The company the tools are timed on, in the new installation `base`: the
// company above, each worker with the monthly events "1,2", a fixed salary, a
// CPF and a registration; its session closed again, for the tools to open it.
void CriaEmpresaDasFerramentas(const QString& base, int trabalhadores);
// The movement data module with its browses on 02/2024.
void AbreMovimento();
