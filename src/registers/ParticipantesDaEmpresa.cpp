/*
 * Moves participants between the record in memory, the company's PARTICIPANTES register and
 * outside files. Lookups move the search dataset and reading takes its current row, while
 * inserting, editing and writing act on the current row of the edit dataset, so a write needs an
 * insert or an edit before it. Both imports first turn the file into a list in memory, then write
 * that list through TGravacaoInteira inside one transaction. The case correction uses the same
 * class, and the export copies the edit dataset's rows into a package file.
 */
#include "registers/ParticipantesDaEmpresa.h"

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <vector>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/VerificacoesDeParticipantes.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"
#include "registers/CadParticipante.h"
#include "registers/PacoteDeDadosXML.h"
#include "registers/ParticipanteEFD.h"
#include "registers/CadEmpresa.h"

using Registros::TModulo;

namespace {

const QString kChave = QStringLiteral("IDPARTICIPANTE");
const QString kPadrao = QStringLiteral("00.000.000/0000-00");
constexpr int kLarguraDoNome = 20;  // the trade name as the register declares it

TTabela& Tabela() { return DMDaEmpresa().TabelaCadParticipantes(); }
TTabelaDePesquisa& Pesquisa() { return DMDaEmpresa().TabelaPesquisaCadParticipantes(); }

QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Gives 14 digits, filled with zeros on the left: "123.456.789-09" becomes "00012345678909". A CPF
// and a CNPJ therefore have the same length in the digits column.
QString SoNumeros(const QString& cpfCnpj) {
  const QString digitos = PreencheZeros(RemovePontuacao(RPad(cpfCnpj, 18)).trimmed(), 14);
  return digitos.right(14);
}

// Writes of a whole file: every row's write joins one transaction of the
// company connection, so a refusal undoes the rows before it. The refusal is
// kept while the transaction is open and shown once it is gone.
class TGravacaoInteira {
 public:
  // Takes over the table's refusal handler for the life of this object and remembers the one
  // before it. m_recusa is not cleared between runs, so each object serves a single Executa.
  explicit TGravacaoInteira(TTabela& tabela) : m_tabela(tabela), m_anterior(tabela.OnReconcileError) {
    m_tabela.OnReconcileError = [this](TTabela&, const QString& erro, TTipoDeAlteracao) {
      // The first refusal is the one kept; a later one may be just a consequence of it.
      if (m_recusa.isEmpty()) m_recusa = erro;
    };
  }
  // The handler holds a pointer to this object, so it must be gone from the table before the
  // object is.
  ~TGravacaoInteira() { m_tabela.OnReconcileError = m_anterior; }

  // False (with the refusal shown) when anything was refused.
  bool Executa(const std::function<void()>& trabalho) {
    bool gravou = false;
    {
      // This inner block sets the order: a transaction left without Confirma is undone at the
      // closing brace, and only then do the re-read and the message below run. A message shown
      // inside it would keep the transaction open while the user reads.
      TTransacao transacao(m_tabela.Conexao());
      try {
        trabalho();
        // A refusal can reach the handler without an exception, so the end of the work alone is
        // not enough to confirm.
        if (m_recusa.isEmpty()) {
          transacao.Confirma();
          gravou = true;
        }
      } catch (const EErroDeBanco& e) {
        // The handler's text, when there is one, wins over the exception's, because Exige throws
        // an exception just to leave the work.
        if (m_recusa.isEmpty()) m_recusa = e.Texto();
      }
    }
    if (gravou) return true;
    // Memory goes back to what the database kept.
    m_tabela.Cancela();
    m_tabela.Reler();
    m_tabela.OnReconcileError = m_anterior;
    AvisoAoUsuario(m_recusa);
    return false;
  }
  // A row the register refused stops the file.
  void Exige(bool gravou) {
    // Meant to be called inside the work given to Executa, which catches this exception; that ends
    // the loops at the first refused row. The fixed text serves a refusal that came without a
    // message.
    if (!gravou) throw EErroDeBanco(m_recusa.isEmpty() ? QStringLiteral("Erro: registro recusado") : m_recusa);
  }

 private:
  TTabela& m_tabela;
  std::function<void(TTabela&, const QString&, TTipoDeAlteracao)> m_anterior;
  QString m_recusa;
};

// Search-dataset lookup without moving the record's Encontrado.
bool ExisteNaPesquisa(const QString& coluna, const QString& valor) {
  if (Vazio(valor)) return false;
  // The three flags are, in order, re-read first, edit dataset follows, and partial match. With
  // all of them off the edit dataset stays where it is, but the search dataset does stand on the
  // row found, and the XML import reads that row afterwards.
  return Registros::LocalizaNoRegistro(Tabela(), Pesquisa(), coluna, valor, {false, false, false});
}

void LeCidadePeloCodigo(TClssCadParticipante& p, const QString& codigo) {
  p.Endereco.Cidade.Limpa();
  // The code is set before the search, so a city missing from the register still leaves its code
  // in the record.
  p.Endereco.Cidade.Codigo = codigo;
  if (p.Endereco.Cidade.Localiza(QStringLiteral("CODCIDADE"), codigo)) p.Endereco.Cidade.LeRegistro();
}

void LeEstado(TClssCadParticipante& p, const QString& uf) {
  TClssCadUF& estado = p.Endereco.Cidade.Estado;
  estado.Limpa();
  if (estado.Localiza(QStringLiteral("UF"), uf)) estado.LeRegistro();
}

}  // namespace

// ----------------------------------------------------------- record routines

void ClssCadParticipanteInsereRegistro(TClssCadParticipante& participante) {
  // The new row stays open in the edit dataset until ClssCadParticipanteGravaRegistro posts it. A
  // Null key becomes -1, the value for a record with no row.
  const QVariant chave = Registros::InsereNoRegistro(Tabela());
  participante.Id = chave.isNull() ? -1 : chave.toInt();
}

void ClssCadParticipanteEditaRegistro() { Tabela().Edita(); }

bool ClssCadParticipanteLocaliza(TClssCadParticipante& participante, const QString& campo, const QVariant& valor) {
  // Cleared before the test for an empty value, so a search for nothing also ends with Encontrado
  // false.
  participante.Encontrado = false;
  if (Vazio(valor)) return false;
  // Here the second flag is on: the edit dataset moves to the row found, so
  // ClssCadParticipanteEditaRegistro opens that same row.
  participante.Encontrado = Registros::LocalizaNoRegistro(Tabela(), Pesquisa(), campo, valor, {false, true, false});
  return participante.Encontrado;
}

void ClssCadParticipanteLeRegistro(TClssCadParticipante& p) {
  const TTabelaDePesquisa& linha = Pesquisa();
  // With no current row the record stays exactly as it was, unlike TClssRegistro::LeRegistro,
  // which clears it first. Callers that reuse a record should look at the result of the search
  // before this call.
  if (!linha.Ativa() || linha.Fim() || linha.Linha() < 0) return;
  auto texto = [&linha](const char* coluna) { return Texto(linha.Valor(QString::fromLatin1(coluna))); };
  const QVariant id = linha.Valor(kChave);
  p.Id = id.isNull() ? -1 : id.toInt();
  p.CPFCNPJ = texto("CPF_CNPJ");
  p.CPFCNPJSoNumeros = texto("CPFCNPJSONUMEROS");
  p.Suframa = texto("SUFRAMA");
  p.Codigo = texto("COD_PART");
  p.CodContabil = texto("CODCONTABIL");
  p.Nome = texto("NOME");
  p.RazaoSocial = texto("RAZ_SOCIAL");
  p.CRT = texto("CRT");
  p.InscricaoEstadual = texto("IDENT_INSC") + QLatin1Char(' ');
  p.InscricaoMunicipal = texto("INSC_MUNICIPAL");
  p.Endereco.Logradouro = texto("ENDERECO") + QLatin1Char(' ');
  p.Endereco.Numero = texto("NUMERO");
  p.Endereco.Bairro = texto("BAIRRO") + QLatin1Char(' ');
  p.Endereco.Cep = texto("CEP") + QLatin1Char(' ');
  const QString cidade = texto("CIDADE");
  const QString codigoDaCidade = texto("CODMUNICIPIO");
  const QString uf = texto("ESTADO");
  const QString email = texto("EMAIL");
  const QString telefone = texto("TELEFONE");
  // The city by its name, else by its code; the lookups move other cursors,
  // so this row's values were taken first.
  p.Endereco.LeCidadePeloNome(cidade);
  if (!p.Endereco.Cidade.Encontrado) LeCidadePeloCodigo(p, codigoDaCidade);
  // The state comes last because the city lookups above may fill Cidade.Estado; the row's own
  // ESTADO then decides.
  LeEstado(p, uf);
  p.Email = email;
  p.Telefone = telefone;
  // A row with the all-zero document and no known state takes the company's state. This changes
  // the record in memory; nothing is written to the register here.
  if (p.CPFCNPJ == kPadrao && Vazio(p.Endereco.Cidade.Estado.UF)) p.Endereco.Cidade.Estado.UF = EmpresaAtual().Endereco.Cidade.Estado.UF;
}

// Expects the edit dataset to be inserting or editing already, and writes the fields as they
// stand. The defaults for code and names are filled by ClssCadParticipanteGravaRegistro, so a
// direct caller must bring them. False means the row was refused.
bool EscreveParticipante(const TClssCadParticipante& p) {
  TTabela& t = Tabela();
  // The record comes from outside files as much as from the window: an EFD's
  // names and addresses run longer than the register's columns, and its
  // municipality codes carry the check digit the 6-character column leaves out.
  auto grava = [&t](const char* coluna, const QVariant& valor) {
    const QString nome = QString::fromLatin1(coluna);
    // The value is fitted to its column before it is set: the municipality code "3550308" goes
    // into the 6-character column as "355030".
    t.DefineValor(nome, t.NaLargura(nome, valor));
  };
  grava("COD_PART", p.Codigo);
  grava("NOME", p.Nome);
  grava("RAZ_SOCIAL", p.RazaoSocial);
  grava("TIPOPARTICIPANTE", p.TipoParticipante);
  grava("CEP", p.Endereco.Cep);
  grava("ENDERECO", p.Endereco.Logradouro);
  grava("NUMERO", p.Endereco.Numero);
  grava("BAIRRO", p.Endereco.Bairro);
  grava("CIDADE", p.Endereco.Cidade.Nome);
  grava("CODMUNICIPIO", p.Endereco.Cidade.Codigo);
  grava("ESTADO", p.Endereco.Cidade.Estado.UF);
  grava("COD_PAIS", QString());  // the record holds no country
  grava("EMAIL", p.Email);
  grava("TELEFONE", p.Telefone);
  grava("ATIVIDADE", QString());
  grava("CODCONTABIL", p.CodContabil);
  grava("TPINSC", p.TipoInscricao);
  grava("CPF_CNPJ", p.CPFCNPJ);
  // The column may be absent from the table, and setting it is skipped then.
  if (t.TemColuna(QStringLiteral("CPFCNPJSONUMEROS"))) grava("CPFCNPJSONUMEROS", p.CPFCNPJSoNumeros);
  grava("IDENT_INSC", p.InscricaoEstadual);
  // An integer column: a registration with anything but digits stays empty.
  const QString municipal = p.InscricaoMunicipal.trimmed();
  bool numero = false;
  // toInt also fails for an empty text and for a number above 2147483647, and both are written as
  // Null. Zeros on the left are lost: "00123" is stored as 123.
  const int inscricao = municipal.toInt(&numero);
  grava("INSC_MUNICIPAL", numero ? QVariant(inscricao) : QVariant());
  grava("SUFRAMA", p.Suframa);
  grava("REGANS", p.RegANS);
  grava("CRT", p.CRT);
  return Registros::GravaNoRegistro(TModulo::Empresa, t);
}

bool ClssCadParticipanteGravaRegistro(TClssCadParticipante& p) {
  // The order matters, since each default feeds the next. A record with nothing but the document
  // "123.456.789-09" gets the digits "00012345678909", which become its code, then its name, then
  // its corporate name. The caller's record keeps these values after the write.
  p.CPFCNPJSoNumeros = SoNumeros(p.CPFCNPJ);
  if (Vazio(p.Codigo)) p.Codigo = p.CPFCNPJSoNumeros;
  if (Vazio(p.Nome)) p.Nome = p.Codigo;
  if (Vazio(p.RazaoSocial)) p.RazaoSocial = p.Nome;
  return EscreveParticipante(p);
}

void FiltraParticipantesPorTipo(const QString& tipo) {
  TTabelaDePesquisa& pesquisa = Pesquisa();
  // An empty kind removes the filter. A kind made of blanks is not empty: it loses its blanks
  // below and then selects the rows whose kind is blank but not Null.
  if (tipo.isEmpty()) {
    pesquisa.Filtra({});
  } else {
    const int coluna = pesquisa.Dados()->ExigeColuna(QStringLiteral("TIPOPARTICIPANTE"));
    // The kind is compared as a value, as the database compares texts
    // (blanks on the right do not count): quotes in it are just characters.
    QString procurado = tipo;
    while (procurado.endsWith(QLatin1Char(' '))) procurado.chop(1);
    // The filter outlives this call, so it holds the column index and the text by value. A stored
    // "F  " matches a wanted "F", while a Null kind matches nothing.
    pesquisa.Filtra([coluna, procurado](const QVariantList& valores) {
      const QVariant v = valores.at(coluna);
      if (v.isNull()) return false;
      QString texto = v.toString();
      while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
      return texto == procurado;
    });
  }
  pesquisa.Primeiro();
}

// ------------------------------------------------------------------ imports

bool ImportaParticipantesXML(const QString& arquivo, const QString& modo) {
  const TPacoteDeDados pacote = TPacoteDeDados::Le(arquivo);
  AvisoAoUsuario(QStringLiteral("Atenção: pronto para inciar a importação"));
  auto coluna = [&pacote](const char* nome) { return pacote.IndiceDaColuna(QString::fromLatin1(nome)); };
  // A negative index means the file has no such column. These four are looked up once, before the
  // rows.
  const int idFornecedor = coluna("IDFORNECEDOR");
  const int idParticipante = coluna("IDPARTICIPANTE");
  const int codContabil = coluna("CODCONTABIL");
  const int reduzido = coluna("REDUZIDO");
  auto valor = [](const QVariantList& linha, int i) { return i < 0 ? QString() : Texto(linha.at(i)); };
  // Despite its name it does not fail when the column is absent: like a Null, that reads as an
  // empty text.
  auto obrigatorio = [&](const QVariantList& linha, const char* nome) { return valor(linha, coluna(nome)); };

  // What the file asks for is worked out first, with the file's own checks
  // (and their messages) before any write.
  struct TAtualizacao {
    QVariant id;
    QString codigo;
  };
  std::vector<TAtualizacao> atualizacoes;
  std::vector<TClssCadParticipante> novos;
  QSet<QString> cpfsNovos;
  for (const QVariantList& linha : pacote.Linhas) {
    // The supplier key decides when its column exists, otherwise the participant key. A file with
    // neither column gives 0 for each row, so none of them is taken.
    const int chaveDaLinha = idFornecedor >= 0 ? linha.at(idFornecedor).toInt()
                             : idParticipante >= 0 ? linha.at(idParticipante).toInt()
                                                   : 0;
    // Keys 0 and 1 and negative ones are left out, and so is a text that is not a number, because
    // toInt gives 0 for it; the first key taken is 2.
    if (chaveDaLinha <= 1) continue;
    if (modo == QLatin1String("S")) {
      const QString razao = obrigatorio(linha, "RAZ_SOCIAL");
      // A match leaves the search dataset on the participant's row, which the next lines read for
      // the present code and the key. No other search may come between them.
      if (!ExisteNaPesquisa(QStringLiteral("RAZ_SOCIAL"), razao)) continue;
      QString codigo = Texto(Pesquisa().Valor(QStringLiteral("CODCONTABIL")));
      // The later column wins: with CODCONTABIL "1.1.2" and REDUZIDO "57" the code is "57". What
      // counts is that the column exists, so an empty REDUZIDO cell replaces the code too.
      if (codContabil >= 0) codigo = valor(linha, codContabil);
      if (reduzido >= 0) codigo = valor(linha, reduzido);
      // The key is kept instead of a row position, because the writes come after the whole file is
      // read and find the row again.
      atualizacoes.push_back({Pesquisa().Valor(kChave), codigo});
      continue;
    }
    const QString cpfCnpj = obrigatorio(linha, "CPF_CNPJ");
    // The register does not yet hold the rows waiting in novos, so a document repeated in the file
    // is caught by cpfsNovos.
    if (ExisteNaPesquisa(QStringLiteral("CPF_CNPJ"), cpfCnpj) || cpfsNovos.contains(cpfCnpj)) continue;
    TClssCadParticipante p;
    p.CPFCNPJ = cpfCnpj;
    p.CPFCNPJSoNumeros = obrigatorio(linha, "CPFCNPJSONUMEROS");
    if (coluna("COD_PART") >= 0) p.Codigo = obrigatorio(linha, "COD_PART");
    if (codContabil >= 0) p.CodContabil = valor(linha, codContabil);
    p.Nome = obrigatorio(linha, "NOME");
    p.RazaoSocial = obrigatorio(linha, "RAZ_SOCIAL");
    if (coluna("CRT") >= 0) p.CRT = obrigatorio(linha, "CRT");
    p.InscricaoEstadual = obrigatorio(linha, "IDENT_INSC") + QLatin1Char(' ');
    p.Endereco.Logradouro = obrigatorio(linha, "ENDERECO") + QLatin1Char(' ');
    if (coluna("NUMERO") >= 0) p.Endereco.Numero = obrigatorio(linha, "NUMERO");
    p.Endereco.Bairro = obrigatorio(linha, "BAIRRO") + QLatin1Char(' ');
    p.Endereco.Cep = obrigatorio(linha, "CEP") + QLatin1Char(' ');
    p.Endereco.LeCidadePeloNome(obrigatorio(linha, "CIDADE"));
    p.Email = obrigatorio(linha, "EMAIL");
    try {
      // A document with wrong digits ends the whole import with its message. Nothing has been
      // written by then, so there is nothing to undo.
      if (!Vazio(cpfCnpj)) VerificaDigitosCpfCnpjParticipante(cpfCnpj);
    } catch (const EErroDeBanco& erro) {
      AvisoAoUsuario(erro.Texto());
      return false;
    }
    cpfsNovos.insert(cpfCnpj);
    novos.push_back(std::move(p));
  }

  TTabela& tabela = Tabela();
  TGravacaoInteira gravacao(tabela);
  const bool gravou = gravacao.Executa([&] {
    for (const TAtualizacao& a : atualizacoes) {
      // A key that is no longer in the edit dataset is passed over without stopping the others.
      if (!tabela.Localiza({kChave}, {a.id})) continue;
      tabela.Edita();
      tabela.DefineValor(QStringLiteral("CODCONTABIL"), a.codigo);
      gravacao.Exige(Registros::GravaNoRegistro(TModulo::Empresa, tabela));
    }
    for (TClssCadParticipante& p : novos) {
      ClssCadParticipanteInsereRegistro(p);
      gravacao.Exige(ClssCadParticipanteGravaRegistro(p));
    }
  });
  // On failure Executa has already shown the refusal, so there is no second message.
  if (gravou) AvisoAoUsuario(QStringLiteral("Concluida a importação!"));
  return gravou;
}

bool ImportaParticipantesTXT(const QString& arquivo) {
  AvisoAoUsuario(QStringLiteral("Atenção: pronto para inciar a importação"));
  const QStringList linhas = LeLinhasEFD(arquivo);

  // Every line is read and checked first; the writes come after, together.
  std::vector<TClssCadParticipante> novos;
  // Documents and names taken by earlier lines of this file, which the search dataset cannot show
  // before the writes.
  QSet<QString> cpfsNovos, nomesNovos;
  for (const QString& texto : linhas) {
    const std::optional<TParticipanteEFD> efd = LeLinha0150(texto);
    if (!efd) continue;
    TClssCadParticipante p;
    // The CNPJ is used when both documents are present. The masked form is the one compared with
    // CPF_CNPJ and stored.
    p.CPFCNPJ = ValidaMascaraCpfCnpj(Vazio(efd->CNPJ) ? efd->CPF : efd->CNPJ);
    if (Vazio(p.CPFCNPJ) || cpfsNovos.contains(p.CPFCNPJ) ||
        ExisteNaPesquisa(QStringLiteral("CPF_CNPJ"), p.CPFCNPJ))
      continue;
    p.Codigo = efd->CodPart;
    // Names are cut before they are compared, since two long ones may become equal: "COMERCIO DE
    // ALIMENTOS SILVA" and "COMERCIO DE ALIMENTOS SOUZA" both give "COMERCIO DE ALIMENTO". The
    // second then takes its document as its name, and RazaoSocial still receives the full text.
    const QString nome = efd->Nome.left(kLarguraDoNome);
    if (Vazio(nome) || nomesNovos.contains(nome.toUpper()) || ExisteNaPesquisa(QStringLiteral("NOME"), nome))
      p.Nome = p.CPFCNPJ;
    else
      p.Nome = nome;
    p.RazaoSocial = efd->Nome;
    p.InscricaoEstadual = efd->IE + QLatin1Char(' ');
    p.Endereco.Logradouro = efd->Endereco + QLatin1Char(' ') + efd->Complemento;
    p.Endereco.Numero = efd->Numero;
    p.Endereco.Bairro = efd->Bairro + QLatin1Char(' ');
    LeCidadePeloCodigo(p, efd->CodMun);
    LeEstado(p, p.Endereco.Cidade.Estado.UF);
    try {
      VerificaDigitosCpfCnpjParticipante(p.CPFCNPJ);
    } catch (const EErroDeBanco& erro) {
      AvisoAoUsuario(erro.Texto());
      return false;
    }
    cpfsNovos.insert(p.CPFCNPJ);
    // Kept in upper case because the register's search ignores case too; "Ana" and "ANA" count as
    // the same name.
    nomesNovos.insert(p.Nome.left(kLarguraDoNome).toUpper());
    novos.push_back(std::move(p));
  }

  TTabela& tabela = Tabela();
  TGravacaoInteira gravacao(tabela);
  const bool gravou = gravacao.Executa([&] {
    for (TClssCadParticipante& p : novos) {
      ClssCadParticipanteInsereRegistro(p);
      gravacao.Exige(ClssCadParticipanteGravaRegistro(p));
    }
  });
  if (gravou) AvisoAoUsuario(QStringLiteral("Concluida a importação!"));
  return gravou;
}

// ------------------------------------------------------------------ export

bool ExportaParticipantesXML() {
  const QString codigo = EmpresaAtual().Codigo.trimmed();
  // The folder name is appended without a separator, so PastaBase has to end with one.
  const QString pasta = BDPrincipal().PastaBase + QStringLiteral("Exporta");
  // The company code becomes part of the file name: only a checked code,
  // so the file stays in the base folder's Exporta.
  if (!CodigoDeEmpresaParaArquivo(codigo) || !QDir().mkpath(pasta)) {
    AvisoAoUsuario(QStringLiteral("Erro: não achei o diretorio temporário de exportacao"));
    return false;
  }
  TTabela& tabela = Tabela();
  // A row still being typed is posted and pending changes are applied before the copy, so that the
  // file can include them.
  if (tabela.EmInsercao() || tabela.EmEdicao()) tabela.Grava();
  if (tabela.TemAlteracoesPendentes()) tabela.AplicaAlteracoes();
  // The package takes its columns from the table, and each row's values follow in that same order.
  TPacoteDeDados pacote = TPacoteDeDados::DasColunas(tabela.Colunas());
  for (int i = 0; i < tabela.Quantidade(); ++i) pacote.AdicionaLinha(tabela.Dados()->Valores(i));
  const QString arquivo = pasta + QStringLiteral("/Participantes") + codigo + QStringLiteral(".XML");
  pacote.Grava(arquivo);
  AvisoAoUsuario(QStringLiteral("Concluido! gravado ") + arquivo);
  return true;
}

void CorrigeMaiusculasParticipantes(const std::function<bool(const QString&)>& confirma) {
  if (!confirma(QStringLiteral("Altera descrição dos Participantes para maiúsculas e minúsculas"))) return;
  AvisoAoUsuario(QStringLiteral("Alterando Descricao!"));
  TTabela& tabela = Tabela();
  // Rows move as their names change (the register is ordered by NOME), so
  // they are visited by key.
  QVariantList chaves;
  for (int i = 0; i < tabela.Quantidade(); ++i) chaves << tabela.Dados()->Chave(i);
  TGravacaoInteira gravacao(tabela);
  gravacao.Executa([&] {
    for (const QVariant& chave : chaves) {
      if (!tabela.Localiza({kChave}, {chave})) continue;
      tabela.Edita();
      for (const char* coluna : {"NOME", "RAZ_SOCIAL", "ENDERECO", "CIDADE", "BAIRRO"}) {
        const QString nome = QString::fromLatin1(coluna);
        // Upper case first gives NomeProprio the same input however the name was typed: "ana",
        // "Ana" and "ANA" all arrive as "ANA". A Null column goes in as an empty text.
        tabela.DefineValor(nome, NomeProprio(Texto(tabela.Valor(nome)).toUpper()));
      }
      // Posts through the table itself, not through GravaNoRegistro, the route that stamps the
      // audit columns.
      gravacao.Exige(tabela.Grava());
    }
  });
}
