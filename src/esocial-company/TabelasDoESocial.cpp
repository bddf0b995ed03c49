#include "esocial-company/TabelasDoESocial.h"

namespace {

using T = TTabelaDoESocial;
using S = TStatusDaTabela;

TDescricaoDaTabela Cabecalho(T t, const char* nome, const char* chave, const char* evento, S status,
                             const char* ambiente, bool gravaAChave) {
  return {t, nome, chave, nome, nome, chave, evento, std::nullopt, nullptr, status, ambiente, gravaAChave};
}

TDescricaoDaTabela Detalhe(T t, const char* nome, const char* chave, T pai, const char* colunaDoPai) {
  return {t, nome, chave, nome, nome, chave, nullptr, pai, colunaDoPai, S::Nenhum, nullptr, false};
}

std::vector<TDescricaoDaTabela> Monta() {
  std::vector<TDescricaoDaTabela> tabelas{
      {T::CadMsgeSocial, "MSGESOCIAL", "IDMSGESOCIAL", "CadMsgeSocial", "MSGESOCIAL", "IDMSGESOCIAL", nullptr,
       std::nullopt, nullptr, S::Mensagem, nullptr, false},
      // S-1000 and S-1005 keep the key their insert gave them.
      Cabecalho(T::S1000, "S1000", "IDS1000", "S-1000", S::ComRecibo, "TPAMB", false),
      Cabecalho(T::S1005, "S1005", "IDS1005", "S-1005", S::ComRecibo, "TPAMB", false),
      Cabecalho(T::S1010, "S1010", "IDS1010", "S-1010", S::ComRecibo, "TPAMB", true),
      Cabecalho(T::S1020, "S1020", "IDS1020", "S-1020", S::ComRecibo, "TPAMB", true),
      Cabecalho(T::S1030, "S1030", "IDS1030", "S-1030", S::ComRecibo, "IDEEVENTO_TPAMB", true),
      Cabecalho(T::S1050, "S1050", "IDS1050", "S-1050", S::ComRecibo, "IDEEVENTO_TPAMB", true),
      Cabecalho(T::S2200, "S2200", "IDS2200", "S-2200", S::ComRecibo, "TPAMB", true),
      // S2300 has no receipt column.
      Cabecalho(T::S2300, "S2300", "IDS2300", "S-2300", S::SemRecibo, "TPAMB", true),
      Cabecalho(T::S1200_1, "S1200_1", "IDS1200_1", "S-1200", S::SemRecibo, "TPAMB", false),
      Detalhe(T::S1200_2, "S1200_2", "IDS1200_2", T::S1200_1, "IDS1200_1"),
      Detalhe(T::S1200_3, "S1200_3", "IDS1200_3", T::S1200_2, "IDS1200_2"),
      Detalhe(T::S1200_3B, "S1200_3B", "IDS1200_3B", T::S1200_3, "IDS1200_3"),
      Detalhe(T::S1200_4, "S1200_4", "IDS1200_4", T::S1200_3B, "IDS1200_3B"),
      Cabecalho(T::S2299_1, "S2299_1", "IDS2299_1", "S-2299", S::SemRecibo, "TPAMB", false),
      Detalhe(T::S2299_2, "S2299_2", "IDS2299_2", T::S2299_1, "IDS2299_1"),
      Detalhe(T::S2299_3, "S2299_3", "IDS2299_3", T::S2299_2, "IDS2299_2"),
      Detalhe(T::S2299_4, "S2299_4", "IDS2299_4", T::S2299_3, "IDS2299_3"),
      Cabecalho(T::S1210_1, "S1210_1", "IDS1210_1", "S-1210", S::SemRecibo, "TPAMB", false),
      Detalhe(T::S1210_2, "S1210_2", "IDS1210_2", T::S1210_1, "IDS1210_1"),
      Detalhe(T::S1210_3PLANSAUDE, "S1210_3PLANSAUDE", "IDS1210_3PLANSAUDE", T::S1210_1, "IDS1210_1"),
      Detalhe(T::S1210_4INFOPAGTOEXT, "S1210_4INFOPAGTOEXT", "IDS1210_4INFOPAGTOEXT", T::S1210_1, "IDS1210_1"),
  };
  // The counter of the payments abroad has always been kept in mixed case.
  tabelas.back().NomeNoContador = "S1210_4InfoPagtoExt";
  tabelas.back().ChaveNoContador = "IDS1210_4InfoPagtoExt";
  return tabelas;
}

}  // namespace

const std::vector<TDescricaoDaTabela>& TabelasDoESocial() {
  static const std::vector<TDescricaoDaTabela> tabelas = Monta();
  return tabelas;
}

const TDescricaoDaTabela& DescricaoDe(TTabelaDoESocial tabela) {
  return TabelasDoESocial().at(static_cast<std::size_t>(tabela));
}

std::optional<TTabelaDoESocial> TabelaDoESocialPeloNome(const QString& nome) {
  const QString procurado = nome.trimmed();
  for (const TDescricaoDaTabela& d : TabelasDoESocial()) {
    if (procurado.compare(QLatin1String(d.Nome), Qt::CaseInsensitive) == 0) return d.Tabela;
    if (d.Evento && procurado.compare(QLatin1String(d.Evento), Qt::CaseInsensitive) == 0) return d.Tabela;
  }
  return std::nullopt;
}

std::vector<TTabelaDoESocial> DetalhesDe(TTabelaDoESocial pai) {
  std::vector<TTabelaDoESocial> detalhes;
  for (const TDescricaoDaTabela& d : TabelasDoESocial())
    if (d.Pai == pai) detalhes.push_back(d.Tabela);
  return detalhes;
}
