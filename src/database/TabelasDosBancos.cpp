#include "database/TabelasDosBancos.h"

#include <iterator>

#include "database/ErroDeBanco.h"

namespace {

// Main database, company database, and the payroll movement tables whose keys
// come from the company counters. A new register adds its table here.
constexpr TTabelaConhecida kTabelas[] = {
    {"GERAID", "IDGERAID"},
    {"ARQCONFIG", "IDCONFIG"},
    {"CADUSUARIO", "IDUSR"},
    {"ESTADOS", "IDESTADO"},
    {"CIDADES", "IDCIDADE"},
    {"CADEMP", "IDEMPRESA"},
    {"SOFTHOUSE", "IDSOFTHOUSE"},
    {"SINDICATOS", "IDSINDICATO"},
    {"ITINERARIOS", "IDITINERARIO"},
    {"PERFIS", "IDPERFIL"},
    {"PERFIL1FUNCIONARIO", "IDPERFIL1"},
    {"TABELA1", "IDTABELA1"},
    {"EVENTOS", "IDEVENTO"},
    {"MSGESOCIAL", "IDMSGESOCIAL"},
    {"TRABALHADOR", "IDFUNCIONARIO"},
    {"FUNCIONARIOS2", "IDFUNCIONARIOS2"},
    {"FILHOS", "IDFILHO"},
    {"PARTICIPANTES", "IDPARTICIPANTE"},
    {"GRUPOCONTAB1", "IDGRUPOCONTAB1"},
    {"DEPARTAMENTOS", "IDDEPARTAMENTO"},
    {"CARGOS", "IDCARGO"},
    {"HORARIOS", "IDHORARIO"},
    {"LOTACAOTRIBUT", "IDLOTACAO"},
    {"CONTAS", "IDCONTA"},
    {"MOVTO1", "IDMOVTO1"},
    {"MOVTO2", "IDMOVTO2"},
    {"MOVTO3", "IDMOVTO3"},
    {"MOVTO4", "IDMOVTO4"},
    {"MOVTO5PLANOSAUDE", "IDMOVTO5PLANOSAUDE"},
    {"MOVTOGPS", "IDMOVTOGPS"},
    {"MOVTOSEFIP", "IDMOVTOSEFIP"},
    // The staging tables of the company eSocial database.
    {"S1000", "IDS1000"},
    {"S1005", "IDS1005"},
    {"S1010", "IDS1010"},
    {"S1020", "IDS1020"},
    {"S1030", "IDS1030"},
    {"S1050", "IDS1050"},
    {"S2200", "IDS2200"},
    {"S2300", "IDS2300"},
    {"S1200_1", "IDS1200_1"},
    {"S1200_2", "IDS1200_2"},
    {"S1200_3", "IDS1200_3"},
    {"S1200_3B", "IDS1200_3B"},
    {"S1200_4", "IDS1200_4"},
    {"S2299_1", "IDS2299_1"},
    {"S2299_2", "IDS2299_2"},
    {"S2299_3", "IDS2299_3"},
    {"S2299_4", "IDS2299_4"},
    {"S1210_1", "IDS1210_1"},
    {"S1210_2", "IDS1210_2"},
    {"S1210_3PLANSAUDE", "IDS1210_3PLANSAUDE"},
    {"S1210_4INFOPAGTOEXT", "IDS1210_4INFOPAGTOEXT"},
};

}  // namespace

const TTabelaConhecida& ExigeTabelaConhecida(const QString& tabela) {
  const QString nome = tabela.trimmed();
  for (const TTabelaConhecida& t : kTabelas)
    if (nome.compare(QLatin1String(t.Tabela), Qt::CaseInsensitive) == 0) return t;
  throw EErroDeBanco(QStringLiteral("Erro: tabela desconhecida: ") + tabela);
}

const TTabelaConhecida& ExigeChaveConhecida(const QString& tabela, const QString& chave) {
  const TTabelaConhecida& t = ExigeTabelaConhecida(tabela);
  if (chave.trimmed().compare(QLatin1String(t.Chave), Qt::CaseInsensitive) != 0)
    throw EErroDeBanco(QStringLiteral("Erro: coluna desconhecida ") + tabela + QLatin1Char('.') + chave);
  return t;
}
