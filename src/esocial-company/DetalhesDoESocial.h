#pragma once

// What the detail records of the remuneration, termination and payment rows
// share: an owning list of records, a record that is one row of a detail
// level (its key, its parent's key, the columns of its field table) and the
// writing of a header with its whole tree as one transaction.
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial-company/ColunasDoEvento.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Globais.h"
#include "foundation/NumeroDecimal.h"

// An owning list: freeing it frees its records.
template <typename T>
class TListaDeDetalhes {
 public:
  // A new cleared record at the end.
  T& Novo() {
    m_itens.push_back(std::make_unique<T>());
    return *m_itens.back();
  }
  T& Item(qsizetype indice) const { return *m_itens.at(static_cast<std::size_t>(indice)); }
  qsizetype Count() const { return static_cast<qsizetype>(m_itens.size()); }
  void Limpa() { m_itens.clear(); }

 private:
  std::vector<std::unique_ptr<T>> m_itens;
};

// Where a detail row gets its parent's key: written with its columns, or at
// once by the insert (the termination levels).
enum class TChaveDoPaiNoDetalhe { NaGravacao, NaInsercao };

// A column of a detail record, taken from or put into a field of the record.
template <typename Self>
using TColunaDoDetalhe = colunas_do_evento::TColunaDoEvento<Self>;
template <typename C, typename Self, typename M>
TColunaDoDetalhe<Self> ColDoDetalhe(const char* nome, M membro, unsigned regra = colunas_do_evento::kSempre) {
  return colunas_do_evento::Col<C>(nome, colunas_do_evento::kOProprioEvento<Self>, membro, regra);
}

// indSimples: stored only for a company of the Simples taxed as class 03.
bool EmpresaGravaIndSimples();
template <typename Self>
TColunaDoDetalhe<Self> ColIndSimples(const char* nome) {
  return {nome,
          [](const Self& s) -> std::optional<QVariant> {
            if (!EmpresaGravaIndSimples()) return std::nullopt;
            return colunas_do_evento::Texto::Grava(s.indSimples);
          },
          [nome](Self& s, const colunas_do_evento::TLinha& l) {
            colunas_do_evento::Texto::Le(l.Valor(QLatin1String(nome)), s.indSimples);
          }};
}

// One row of a detail level. `Self` offers `static const
// std::vector<TColunaDoDetalhe<Self>>& Colunas()` and `bool GravaFilhos()`
// (its children under its key; true without any).
template <typename Self, TTabelaDoESocial Tabela_, TChaveDoPaiNoDetalhe Chave_ = TChaveDoPaiNoDetalhe::NaGravacao>
class TClssDetalheESocial : protected TClssRegistro {
 public:
  using TClssRegistro::Encontrado;
  using TClssRegistro::Id;
  qint32 IdPai = -1;

  void Limpa() override {
    TClssRegistro::Limpa();
    IdPai = -1;
  }
  // A new row of the level; its key is kept in Id.
  void InsereRegistro() {
    TClssRegistro::InsereRegistro();
    if constexpr (Chave_ == TChaveDoPaiNoDetalhe::NaInsercao) Tabela().DefineValor(ColunaDoPai(), IdPai);
  }
  // The row posted, then the rows below it. False when a row was refused
  // (the refusal was shown).
  bool GravaRegistro() { return TClssRegistro::GravaRegistro() && static_cast<Self&>(*this).GravaFilhos(); }
  // Limpa, then the current row of the level's search dataset.
  void LeRegistro() { TClssRegistro::LeRegistro(); }
  // Limpa, then the row `linha` stands on (its key, its parent's key, its
  // columns).
  void LeDaLinha(const TCursorDeDados& linha) {
    Limpa();
    const QVariant chave = linha.Valor(QLatin1String(DescricaoDe(Tabela_).Chave));
    if (!chave.isNull()) Id = chave.toInt();
    LeCampos(linha);
  }
  static constexpr TTabelaDoESocial kTabela = Tabela_;
  // A level whose record says so (`static constexpr bool kInsercaoPreparada
  // = true`) is written by GravaNaInsercao rather than through its dataset.
  static constexpr bool kInsercaoPreparada = false;

  // The row as InsereRegistro and GravaRegistro would write it (a new key,
  // the typing stamps, the parent's key, the columns, each value converted
  // and refused alike), through the level's prepared insert, without being
  // kept in the level's dataset; then the rows below it. The engine's
  // refusal goes where the dataset's goes (its OnReconcileError): told, the
  // save failed, false.
  bool GravaNaInsercao()
    requires(Chave_ == TChaveDoPaiNoDetalhe::NaGravacao)
  {
    TDMeSocial& modulo = DMeSocial();
    static const QStringList nomes = NomesDasColunas();
    TDMeSocial::TInsercaoDoDetalhe& linha = modulo.InsercaoDoDetalhe(Tabela_, nomes);
    TInsercaoPreparada& insercao = linha.Insercao;
    insercao.Limpa();
    Id = static_cast<qint32>(modulo.NovaChave(Tabela_));
    insercao.Define(linha.Chave, Id);
    if (linha.Digitacao >= 0) insercao.Define(linha.Digitacao, QDateTime::currentDateTime());
    if (linha.Digitador >= 0) insercao.Define(linha.Digitador, UsuarioAtual);
    insercao.Define(linha.Pai, IdPai);
    const auto& colunas = Self::Colunas();
    for (std::size_t i = 0; i < colunas.size(); ++i)
      if (const std::optional<QVariant> valor = colunas[i].Grava(static_cast<const Self&>(*this)))
        insercao.Define(linha.PrimeiraColuna + static_cast<int>(i), *valor);
    try {
      insercao.Grava();
    } catch (const EErroDeBanco& erro) {
      TTabela& tabela = Tabela();
      if (tabela.OnReconcileError)
        tabela.OnReconcileError(tabela, erro.Texto(), TTipoDeAlteracao::Insercao);
      else
        throw;
      return false;
    }
    return static_cast<Self&>(*this).GravaFilhos();
  }

 protected:
  static QStringList NomesDasColunas() {
    QStringList nomes;
    for (const auto& coluna : Self::Colunas()) nomes << QLatin1String(coluna.Nome);
    return nomes;
  }
  static QString ColunaDoPai() { return QLatin1String(DescricaoDe(Tabela_).ColunaDoPai); }
  TTabela& Tabela() const override { return DMeSocial().Tabela(Tabela_); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return DMeSocial().TabelaPesquisa(Tabela_); }
  TCarimboDeAuditoria Carimbo() const override { return TCarimboDeAuditoria::Nenhum; }
  void LeCampos(const TCursorDeDados& linha) override {
    const QVariant pai = linha.Valor(ColunaDoPai());
    IdPai = pai.isNull() ? -1 : pai.toInt();
    colunas_do_evento::LeColunas(Self::Colunas(), linha, static_cast<Self&>(*this));
  }
  void GravaCampos(TTabela& tabela) const override {
    if constexpr (Chave_ == TChaveDoPaiNoDetalhe::NaGravacao) {
      tabela.DefineValor(QLatin1String(DescricaoDe(Tabela_).Chave), Id);
      tabela.DefineValor(ColunaDoPai(), IdPai);
    }
    colunas_do_evento::GravaColunas(Self::Colunas(), tabela, static_cast<const Self&>(*this));
  }
};

// A remuneration item (S1200_4, S2299_4): its ITENSREMUN_ columns.
template <typename Self, TTabelaDoESocial Tabela_, TChaveDoPaiNoDetalhe Chave_>
class TItemRemunDoESocial : public TClssDetalheESocial<Self, Tabela_, Chave_> {
 public:
  QString codRubr;
  QString ideTabRubr;
  TNumeroDecimal qtdRubr;
  TNumeroDecimal fatorRubr;
  TNumeroDecimal vrUnit;
  TNumeroDecimal vrRubr;
  QString indApurIR;  // "0" when cleared

  void Limpa() override {
    TClssDetalheESocial<Self, Tabela_, Chave_>::Limpa();
    codRubr.clear();
    ideTabRubr.clear();
    qtdRubr = fatorRubr = vrUnit = vrRubr = TNumeroDecimal();
    indApurIR = QStringLiteral("0");
  }
  bool GravaFilhos() { return true; }
  void LeFilhos() {}
  static const std::vector<TColunaDoDetalhe<Self>>& Colunas() {
    using namespace colunas_do_evento;
    static const std::vector<TColunaDoDetalhe<Self>> colunas{
        ColDoDetalhe<Texto, Self>("ITENSREMUN_CODRUBR", &Self::codRubr),
        ColDoDetalhe<Texto, Self>("ITENSREMUN_IDETABRUBR", &Self::ideTabRubr),
        ColDoDetalhe<Decimal<2>, Self>("ITENSREMUN_QTDRUBR", &Self::qtdRubr),
        ColDoDetalhe<Decimal<2>, Self>("ITENSREMUN_FATORRUBR", &Self::fatorRubr),
        ColDoDetalhe<Decimal<2>, Self>("ITENSREMUN_VRUNIT", &Self::vrUnit),
        ColDoDetalhe<Decimal<2>, Self>("ITENSREMUN_VRRUBR", &Self::vrRubr),
        ColDoDetalhe<Texto, Self>("ITENSREMUN_INDAPURIR", &Self::indApurIR),
    };
    return colunas;
  }
};

// Every record of `lista` as a new row under `idPai`, in list order, each
// with its own tree.
template <typename Lista>
bool GravaDetalhes(Lista& lista, qint32 idPai) {
  using R = std::remove_reference_t<decltype(lista.Novo())>;
  for (qsizetype i = 0; i < lista.Count(); ++i) {
    auto& item = lista.Item(i);
    item.IdPai = idPai;
    // A level read by nobody (closed) refuses the row as its dataset does.
    if constexpr (R::kInsercaoPreparada) {
      if (DMeSocial().Tabela(R::kTabela).Ativa()) {
        if (!item.GravaNaInsercao()) return false;
        continue;
      }
    }
    item.InsereRegistro();
    if (!item.GravaRegistro()) return false;
  }
  return true;
}

// A code of a detail record into its enumeration: an empty text keeps the
// decoder's own rule, a filled one must be a code of the list.
template <typename E>
E CodigoDoTexto(E (*decodifica)(bool&, const QString&), const QString& texto) {
  const QString codigo = texto.trimmed();
  if (codigo.isEmpty()) {
    bool ok = true;
    return decodifica(ok, codigo);
  }
  return CodigoVerificado(decodifica, codigo);
}

// Every row of a detail level under the current row above it, in order, into
// new records of `lista`, each with the levels below it: moving the level's
// table reads the levels below for the row it stands on.
template <typename Lista>
void LeDetalhes(Lista& lista) {
  using R = std::remove_reference_t<decltype(lista.Novo())>;
  TTabela& tabela = DMeSocial().Tabela(R::kTabela);
  if (!tabela.Ativa()) return;
  const int quantas = tabela.Quantidade();
  for (int i = 0; i < quantas; ++i) {
    tabela.MoveParaLinha(i);
    R& registro = lista.Novo();
    registro.LeDaLinha(tabela);
    registro.LeFilhos();
  }
}

// The remuneration items of a registration or allocation into the event's list.
template <typename Lista>
void PoeItensRemun(const Lista& registros, TRubricaCollection& itens) {
  for (qsizetype i = 0; i < registros.Count(); ++i) {
    const auto& r = registros.Item(i);
    TRubricaCollectionItem& item = itens.Novo();
    item.codRubr = r.codRubr;
    item.ideTabRubr = r.ideTabRubr;
    item.qtdRubr = r.qtdRubr;
    item.fatorRubr = r.fatorRubr;
    item.vrUnit = r.vrUnit;
    item.vrRubr = r.vrRubr;
    if (!r.indApurIR.trimmed().isEmpty()) item.indApurIR = CodigoDoTexto(StrToIndApurIR, r.indApurIR);
  }
}

// The current row of a header table (the table, not its search copy) into
// the header record and its event, then `leDetalhes` under it. False when
// the table stands on no row.
bool LeCabecalhoComArvore(TTabelaDoESocial cabecalho, TClssESocialEvento& registro, qint32& id,
                          const std::function<void()>& leDetalhes);
// The reader's rule for indSimples: a company in the Simples (OPTASIMPLES "2").
bool EmpresaNoSimples();

// A header row with its whole tree, all or nothing: in one transaction of the
// eSocial file (joining one already open), a header being rewritten first
// loses its old detail rows, then the header row is posted (`gravaCabecalho`)
// and `gravaDetalhes` writes the rows under its key. False, with nothing
// kept, when a row was refused; an exception leaves nothing kept either.
bool GravaCabecalhoComArvore(TTabelaDoESocial cabecalho, qint32& id, const std::function<bool()>& gravaCabecalho,
                             const std::function<bool(qint32)>& gravaDetalhes);
// The detail rows under the header `id` of `cabecalho`, removed (the
// database takes the levels below each removed row with it).
void RemoveDetalhes(TDMeSocial& modulo, TTabelaDoESocial cabecalho, qint32 id);
