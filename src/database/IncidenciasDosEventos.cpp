#include "database/IncidenciasDosEventos.h"

#include "database/EventosDoSistema.h"

namespace IncidenciaDosEventos {

namespace {

struct TIncidencia {
  int evento;
  const char* previdencia;
  const char* irrf;
};

}  // namespace

std::vector<TOperacao> Operacoes(const TColunas& colunas, const char* irrfDaProvisao, TAlteraEvento altera) {
  const QString irrf = QString::fromLatin1(colunas.irrf);
  std::vector<TOperacao> operacoes;
  for (const auto& [evento, codigo] : {std::pair{EventoDoSistema::kFerias, "13"},
                                       {EventoDoSistema::kTercoDeFerias, "13"},
                                       {EventoDoSistema::kIRRF, "09"},
                                       {EventoDoSistema::kINSSProvisaoDeFerias, irrfDaProvisao}})
    operacoes.push_back(altera(irrf, evento, {QString::fromLatin1(codigo)}));
  for (const TIncidencia& i : {TIncidencia{EventoDoSistema::kINSS, "31", "41"},
                               {EventoDoSistema::kINSSContribuinteIndividual, "31", "41"},
                               {EventoDoSistema::kIRRFContribuinteIndividual, "00", "09"},
                               {EventoDoSistema::kProLabore, "11", "11"},
                               {EventoDoSistema::kFeriasNoMes, "11", "09"},
                               {EventoDoSistema::kTercoDeFeriasNoMes, "11", "09"},
                               {EventoDoSistema::kDescontoDeFeriasNoMes, "00", "00"},
                               {EventoDoSistema::kCompensacaoINSSDasFerias, "11", "09"}})
    operacoes.push_back(altera(QString::fromLatin1(colunas.previdenciaEIrrf), i.evento,
                               {QString::fromLatin1(i.previdencia), QString::fromLatin1(i.irrf)}));
  // The rubric's nature of two shipped events of the user's range.
  for (const auto& [evento, natureza] : {std::pair{827, "9240"}, {864, "2903"}})
    operacoes.push_back(altera(QString::fromLatin1(colunas.natureza), evento, {QString::fromLatin1(natureza)}));
  return operacoes;
}

}  // namespace IncidenciaDosEventos
