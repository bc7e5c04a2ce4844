CREATE TABLE O_EMPRESA
(
                           COD_EMP               INTEGER NOT NULL,
                           TIP_INSC              SMALLINT,
                           CPF_CNPJ              CHAR(    18),
                           RESPONSAVEL           VARCHAR(    40),
                           CARGO                 VARCHAR(    20),
                           INSCRICAO_ESTADUAL    VARCHAR(    20),
                           INSCRICAO_MUNICIPAL   VARCHAR(    20),
                           COMPLEMENTO           VARCHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           CEP                   CHAR(     9),
                           ESTADO                CHAR(     2),
                           CONTATO               VARCHAR(    20),
                           TELEFONES             VARCHAR(    30),
                           FAX                   CHAR(    15),
                           EMAIL                 VARCHAR(    50),
                           MICMS                 CHAR(     1),
                           MISS                  CHAR(     1),
                           SAT                   VARCHAR(     7),
                           CODGPS                VARCHAR(     4),
                           FPAS                  VARCHAR(     3),
                           CODTER                VARCHAR(     4),
                           PERTER                DOUBLE PRECISION,
                           ACTR                  DOUBLE PRECISION,
                           CODFG                 VARCHAR(    14),
                           CODREC                VARCHAR(     3),
                           BANCO                 VARCHAR(    15),
                           AG                    VARCHAR(    15),
                           CODAG                 VARCHAR(     6),
                           CC                    VARCHAR(    10),
                           ATIVICO               VARCHAR(     5),
                           CARTORIO              VARCHAR(    15),
                           SMPG                  DOUBLE PRECISION,
                           IRRFS                 DOUBLE PRECISION,
                           ALISS                 DOUBLE PRECISION,
                           DEDBC                 DOUBLE PRECISION,
                           CDSIND                VARCHAR(     2),
                           DATAF                 TIMESTAMP,
                           DATA_CAD              TIMESTAMP,
                           CNF1                  VARCHAR(     3),
                           CNF2                  VARCHAR(     3),
                           CNF3                  VARCHAR(     3),
                           VNF1                  VARCHAR(     5),
                           VNF2                  VARCHAR(     5),
                           VNF3                  VARCHAR(     5),
                           MIPI                  VARCHAR(     1),
                           MSBT                  VARCHAR(     1),
                           PSBT                  DOUBLE PRECISION,
                           MMEPES                VARCHAR(     1),
                           CODIRPJM              VARCHAR(     2),
                           CODIRPJS              VARCHAR(     2),
                           NATIVI                VARCHAR(    30),
                           CAPITAL               DOUBLE PRECISION,
                           DTCONINS              TIMESTAMP,
                           DIASR                 SMALLINT,
                           RAMO                  VARCHAR(     4),
                           ARRED                 SMALLINT,
                           MLOTE                 VARCHAR(     1),
                           MLPAD                 VARCHAR(     1),
                           MCRED                 VARCHAR(     1),
                           MACAI                 VARCHAR(     4),
                           MACON                 VARCHAR(     4),
                           MAINV                 VARCHAR(     4),
                           PMIC                  VARCHAR(     1),
                           MPISO                 VARCHAR(     1),
                           PORTE                 VARCHAR(     1),
                           MPROD                 VARCHAR(     1),
                           DEATI                 TIMESTAMP,
                           CTEXP1                VARCHAR(    80),
                           CTEXP2                VARCHAR(    80),
                           CTEXP3                VARCHAR(    80),
                           CTEXP4                VARCHAR(    80),
                           TRF                   DOUBLE PRECISION,
                           ARREDON               SMALLINT,
                           RESUMO                VARCHAR(     1),
                           NOMEBAN               VARCHAR(    10),
                           PESOBOT               DOUBLE PRECISION,
                           VALORBOT              DOUBLE PRECISION,
                           PREPO                 VARCHAR(    75),
                           CENTRALIZA            VARCHAR(     2),
                           ATIVA                 VARCHAR(     1),
                           COPI                  VARCHAR(     1),
                           DIA_COBRANCA          INTEGER,
                           MCIAP                 CHAR(     1),
                           NUMERO                VARCHAR(     6),
                           PAT                   DOUBLE PRECISION,
                           NATUJ                 VARCHAR(     7),
                           MDVCONTA              CHAR(     1),
                           MDVREDUZ              CHAR(     1),
                           MASCARA               VARCHAR(    22),
                           COD_TRIB              CHAR(     1),
                           MESDISSIDIO           INTEGER,
                           MCONDO                CHAR(     1),
                           COD_CONTAR            VARCHAR(     7),
                           ENDERECO              VARCHAR(    50),
                           MFINANCEIRO           CHAR(     1),
                           MAT                   VARCHAR(     5),
                           MDIGITO               CHAR(     1),
                           DIA_COBCOND           INTEGER,
                           LOGOTIPO              BLOB SUB_TYPE 0,
                           MULTA                 DOUBLE PRECISION,
                           JUROS                 DOUBLE PRECISION,
                           MORA_DIARIA           DOUBLE PRECISION,
                           COD_BANCO             VARCHAR(     3),
                           TEM_FILIAIS           CHAR(     1),
                           DIARIO_PF             SMALLINT,
                           RAZAO_PF              SMALLINT,
                           BALANCETE_PF          SMALLINT,
                           DR_PF                 SMALLINT,
                           BALANCO_PF            SMALLINT,
                           RECIBO_HINSS          CHAR(     1),
                           RECIBO_PINSS          CHAR(     1),
                           RECIBO_AINSS          CHAR(     1),
                           CNPJ1                 VARCHAR(    10),
                           CNPJ2                 VARCHAR(     4),
                           CDSIND_TRAB           VARCHAR(     2),
                           REAL_TOM              VARCHAR(     7),
                           RECIBO_RINSS          CHAR(     1),
                           RECIBO_FINSS          CHAR(     1),
                           ALSER_ALCOM           CHAR(     1),
                           INSC_MUNICIPAL_VITORIA VARCHAR(    20),
                           COMENT1               VARCHAR(    72),
                           COMENT2               VARCHAR(    72),
                           EMI_COND_DFM          CHAR(     1),
                           VENC_COND_MES         CHAR(     1),
                           SINDICALIZADA         CHAR(     1),
                           COD_SN                CHAR(     6),
                           COEF_COND             DOUBLE PRECISION,
                           MJM_CONV_VAL          CHAR(     1),
                           ATU_LAN               CHAR(     1),
                           CONF_ATU              CHAR(     1),
                           COD_ACESSO            VARCHAR(    12),
                           CPF_RESP              VARCHAR(    14),
                           OBS                   VARCHAR(  3000),
                           MARCA_CCUSTO          CHAR(     1),
                           TEMPS                 VARCHAR(     1),
                           BAL_COMP              CHAR(     1),
                           DTJUNTA               TIMESTAMP,
                           FAP                   DOUBLE PRECISION,
                           HORARIO_TIT           VARCHAR(    86),
                           HORARIO_ESC           VARCHAR(    86),
                           LOCALREG              VARCHAR(    30),
                           PER_DESFOL            DOUBLE PRECISION,
                           COD_SN_SEC            CHAR(     6),
                           PONTO                 VARCHAR(     2),
                           COD_SERV              VARCHAR(     5),
                           OBSERVACOES           VARCHAR(  8000),
                           ATIVI                 VARCHAR(     9),
                           MQUINQUENIO           CHAR(     1),
                           RJUNTA                VARCHAR(    16),
                           RAZAO_SOCIAL          VARCHAR(    55),
                           NUM_SERIE             VARCHAR(    50),
                           DIAS_CULTO            VARCHAR(     9),
                           AMBIENTE              INTEGER,
                           INSCR_OBRA            VARCHAR(    18),
                           CONSTRAINT PK_O_EMPRESA PRIMARY KEY (COD_EMP)
);

CREATE TABLE O_SOCIOS
(
                           COD_EMP               INTEGER NOT NULL,
                           COD_SOCIO             INTEGER NOT NULL,
                           NOME_SOCIO            VARCHAR(    50),
                           PERC_CAPITAL          DOUBLE PRECISION,
                           CAPITAL               DOUBLE PRECISION,
                           CLASSE                SMALLINT,
                           DATA_INSC_INSS        TIMESTAMP,
                           CARGO                 VARCHAR(    30),
                           ASSINA                CHAR(     1),
                           INSC_INSS             VARCHAR(    16),
                           CI                    VARCHAR(    13),
                           NUM_DEP               INTEGER,
                           PENSAO                DOUBLE PRECISION,
                           DESC_INSS             CHAR(     1),
                           CPF                   VARCHAR(    18),
                           CONSTRAINT PK_O_SOCIOS PRIMARY KEY (COD_EMP, COD_SOCIO)
);

CREATE TABLE O_USUARIO
(
                           COD_USUARIO           INTEGER NOT NULL,
                           NOME_COMPLETO         VARCHAR(    30),
                           LOGON                 VARCHAR(    20) NOT NULL,
                           SENHA                 VARCHAR(    62),
                           COD_EMP               INTEGER,
                           CONSTRAINT PK_O_USUARIO PRIMARY KEY (COD_USUARIO)
);

CREATE TABLE O_PERMISSOES
(
                           COD_USUARIO           INTEGER NOT NULL,
                           COD_ROTINA            VARCHAR(    25) NOT NULL,
                           CONSTRAINT PK_O_PERMISSOES PRIMARY KEY (COD_USUARIO, COD_ROTINA)
);

CREATE TABLE O_ROTINAS
(
                           COD_ROTINA            VARCHAR(    25) NOT NULL,
                           DESCRICAO             VARCHAR(    40),
                           CONSTRAINT PK_O_ROTINAS PRIMARY KEY (COD_ROTINA)
);

CREATE TABLE O_VARIAVEL
(
                           COD_USU               INTEGER NOT NULL,
                           RAZAO_SOCIAL          VARCHAR(    52) NOT NULL,
                           TIP_INSC              CHAR(     1),
                           CPF_CNPJ              VARCHAR(    20),
                           INSCRICAO_ESTADUAL    VARCHAR(    20),
                           ENDERECO              VARCHAR(    52),
                           COMPLEMENTO           VARCHAR(    20),
                           BAIRRO                VARCHAR(    20),
                           CIDADE                VARCHAR(    20),
                           ESTADO                CHAR(     2),
                           TELEFONES             VARCHAR(    30),
                           FAX                   VARCHAR(    20),
                           EMAIL                 VARCHAR(    50),
                           CONTATO               VARCHAR(    20),
                           CEP                   CHAR(     9),
                           INSC_MUN              VARCHAR(    14),
                           CONTADOR              VARCHAR(    30),
                           CPF_CNPJ_CONTADOR     CHAR(    18),
                           NUM_CRC               CHAR(    10),
                           ESTADO_CRC            CHAR(     2),
                           QUALIFICACAO          VARCHAR(    10),
                           LUFIR                 DOUBLE PRECISION,
                           BK                    CHAR(     1),
                           LGRPS                 DOUBLE PRECISION,
                           TCF                   CHAR(     1),
                           LIRPJ                 DOUBLE PRECISION,
                           MANIV                 VARCHAR(    40),
                           PMIC                  CHAR(     1),
                           CALSIA                CHAR(     1),
                           TICH                  CHAR(     1),
                           ATUAL                 CHAR(     6),
                           DATAINS               TIMESTAMP,
                           QTDUSO                INTEGER,
                           TPINS                 CHAR(     1),
                           DATAAT                TIMESTAMP,
                           QTDATA                INTEGER,
                           SENHA                 CHAR(     6),
                           COD_USUARIO           INTEGER,
                           NUMERO                VARCHAR(     6),
                           NOME_FANTASIA         VARCHAR(    50),
                           IINSS                 VARCHAR(    14),
                           TEXTO_BOLETO          VARCHAR(   400),
                           DC1                   INTEGER,
                           DC2                   INTEGER,
                           DA1                   INTEGER,
                           DA2                   INTEGER,
                           DI1                   INTEGER,
                           DI2                   INTEGER,
                           VC7                   INTEGER,
                           VC8                   INTEGER,
                           VC9                   INTEGER,
                           VC10                  INTEGER,
                           VA7                   INTEGER,
                           VA8                   INTEGER,
                           VA9                   INTEGER,
                           VA10                  INTEGER,
                           VI7                   INTEGER,
                           VI8                   INTEGER,
                           VI9                   INTEGER,
                           VI10                  INTEGER,
                           MESESCIAP             INTEGER,
                           SERVIDOR_SMPT         VARCHAR(    30),
                           CONTA_SMPT            VARCHAR(    30),
                           SENHA_SMPT            VARCHAR(    30),
                           IMPORTA_PRAZO         CHAR(     1),
                           COD_NLAN              CHAR(     1),
                           FISCAL_INI            DATE,
                           FISCAL_FIM            DATE,
                           FISCAL_IPI            CHAR(     1),
                           RDI                   INTEGER,
                           ORDEM_PESSOAL         SMALLINT,
                           ORDEM_EMPRESA         SMALLINT,
                           ORDEM_SERVICO         SMALLINT,
                           SEQSEG                INTEGER,
                           DIAS_FERIAS           INTEGER,
                           DIAS_AVISO            INTEGER,
                           DIAS_CTEXP            INTEGER,
                           DATA_LEMBRETE         DATE,
                           NFFINAL               CHAR(     1),
                           DATA_BACKUP           DATE,
                           SEQREDUZ              CHAR(     1),
                           CAL_SALDO_SAL         CHAR(     1),
                           CAL_FERIAS_PROP       CHAR(     1),
                           ENDERECO_CH           CHAR(     1),
                           FORLIVENT             CHAR(     1),
                           FP_AUTEMP             CHAR(     1),
                           DESC_INSS             CHAR(     1),
                           NUM_DEP               INTEGER,
                           PENSAO                DOUBLE PRECISION,
                           DESD_ENT_UF           CHAR(     1),
                           DESD_SAI_UF           CHAR(     1),
                           INSS_RES              CHAR(     1),
                           HIST_NF               VARCHAR(    11),
                           CEI_CNPJ_VAL          VARCHAR(    20),
                           NUM_RECIBO            INTEGER,
                           DIAS_PAGAR            INTEGER,
                           DIAS_ANIV             INTEGER,
                           DIAS_CAGED            INTEGER,
                           LAN_DOC               CHAR(     1),
                           ENVIA                 CHAR(     1),
                           DT_RESP               DATE,
                           MEDIA_PROP            CHAR(     1),
                           FISCAL_ST_IMP         CHAR(     1),
                           CANAE_EX_SN           CHAR(     1),
                           ANO_AVISO             CHAR(     1),
                           PROG_EXT              CHAR(     1),
                           FER_FMES              CHAR(     1),
                           AFAST_RESC            CHAR(     1),
                           DOC1                  VARCHAR(     7),
                           NUM_SERIE             VARCHAR(    50),
                           CONSTRAINT PK_O_VARIAVEL PRIMARY KEY (COD_USU)
);

CREATE TABLE O_PENDENCIAS
(
                           COD_PEN               INTEGER NOT NULL,
                           TIPO                  CHAR(     1),
                           DESCRICAO             VARCHAR(  5000),
                           ANDAMENTO             VARCHAR(  5000),
                           DATA_INI              TIMESTAMP NOT NULL,
                           DATA_FIM              TIMESTAMP,
                           HORA_INI              TIME,
                           HORA_FIM              TIME,
                           TIPO_ATEN             VARCHAR(   100),
                           CONCLUIDO             CHAR(     1),
                           DURACAO               TIME,
                           ATENDENTE             VARCHAR(    50),
                           COD_CLIENTE           INTEGER NOT NULL,
                           CONSTRAINT PK_O_PENDENCIAS PRIMARY KEY (COD_PEN, COD_CLIENTE)
);

CREATE TABLE O_AGENDA
(
                           COD_AGENDA            INTEGER NOT NULL,
                           NOME                  VARCHAR(    40) NOT NULL,
                           LOCAL                 VARCHAR(    30),
                           TELEFONES             VARCHAR(    38),
                           EMAIL                 VARCHAR(    35),
                           DATA_NASC             TIMESTAMP,
                           CONSTRAINT PK_O_AGENDA PRIMARY KEY (COD_AGENDA)
);

CREATE TABLE O_CRIAREL
(
                           ORDEM                 SMALLINT NOT NULL,
                           CAMPO                 VARCHAR(    20),
                           TAMANHO               SMALLINT,
                           SOMA                  CHAR(     1),
                           ORDENA                CHAR(     1),
                           SELECAO               VARCHAR(    20),
                           TITULO                VARCHAR(    20),
                           CP                    VARCHAR(    20),
                           CONSTRAINT PK_O_CRIAREL PRIMARY KEY (ORDEM)
);

CREATE TABLE O_CERT
(
                           COD_EMP               INTEGER NOT NULL,
                           CERTIDAO              VARCHAR(    20) NOT NULL,
                           DATAV                 TIMESTAMP,
                           DIASV                 INTEGER,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_O_CERT PRIMARY KEY (COD_EMP, CERTIDAO)
);

CREATE TABLE O_ACM_MES
(
                           COD_EMP               INTEGER NOT NULL,
                           FOLHA                 DOUBLE PRECISION,
                           GRPS                  DOUBLE PRECISION,
                           GPSA                  DOUBLE PRECISION,
                           GPSV                  TIMESTAMP,
                           FGTS                  DOUBLE PRECISION,
                           FGTSV                 TIMESTAMP,
                           NEMP                  INTEGER,
                           SEG                   DOUBLE PRECISION,
                           DED                   DOUBLE PRECISION,
                           FATM                  DOUBLE PRECISION,
                           BINSS                 DOUBLE PRECISION,
                           RET1                  DOUBLE PRECISION,
                           RET2                  DOUBLE PRECISION,
                           RET3                  DOUBLE PRECISION,
                           RET4                  DOUBLE PRECISION,
                           RET5                  DOUBLE PRECISION,
                           RPA                   DOUBLE PRECISION,
                           HONORARIO             DOUBLE PRECISION,
                           SIMPLES               DOUBLE PRECISION,
                           SIMPLESV              TIMESTAMP,
                           PISFOLHA              DOUBLE PRECISION,
                           IRFONTE               DOUBLE PRECISION,
                           PIS                   DOUBLE PRECISION,
                           PISV                  TIMESTAMP,
                           COFINS                DOUBLE PRECISION,
                           COFINSV               TIMESTAMP,
                           IRPJ                  DOUBLE PRECISION,
                           IRPJV                 TIMESTAMP,
                           CSOCIAL               DOUBLE PRECISION,
                           CSOCIALV              TIMESTAMP,
                           AGUA                  DOUBLE PRECISION,
                           LUZ                   DOUBLE PRECISION,
                           FONE                  DOUBLE PRECISION,
                           ALUGUEL               DOUBLE PRECISION,
                           OD1                   VARCHAR(    20),
                           VOD1                  DOUBLE PRECISION,
                           OD2                   VARCHAR(    20),
                           VOD2                  DOUBLE PRECISION,
                           OD3                   VARCHAR(    20),
                           VOD3                  DOUBLE PRECISION,
                           OD4                   VARCHAR(    20),
                           VOD4                  DOUBLE PRECISION,
                           ICMS                  DOUBLE PRECISION,
                           ICMSV                 TIMESTAMP,
                           ISS                   DOUBLE PRECISION,
                           ISSV                  TIMESTAMP,
                           PGCX                  INTEGER,
                           SALDOCX               DOUBLE PRECISION,
                           ESTOQUE               DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           MACM_FOLHA            CHAR(     1),
                           MACM_CONDO            CHAR(     1),
                           DATAA                 TIMESTAMP NOT NULL,
                           GPSP                  TIMESTAMP,
                           SALMAT                DOUBLE PRECISION,
                           MBOLETO               CHAR(     1),
                           DIARIO_ORDEM          SMALLINT,
                           SIMPLES1              CHAR(     1),
                           IRPJ1                 CHAR(     1),
                           COFINS1               CHAR(     1),
                           CSOCIAL1              CHAR(     1),
                           PISFOLHA1             CHAR(     1),
                           PIS1                  CHAR(     1),
                           GPS_SN                DOUBLE PRECISION,
                           FGTS_SN               DOUBLE PRECISION,
                           FOLHA_SN              DOUBLE PRECISION,
                           GPSA1                 CHAR(     1),
                           IRFONTE1              CHAR(     1),
                           GPS_COMP              DOUBLE PRECISION,
                           NOTA_EXPLICATIVA      VARCHAR(  8000),
                           NE1                   VARCHAR(  3000),
                           NE2                   VARCHAR(  3000),
                           NE3                   VARCHAR(  3000),
                           NE4                   VARCHAR(  3000),
                           NE5                   VARCHAR(  3000),
                           NE6                   VARCHAR(  3000),
                           NE7                   VARCHAR(  3000),
                           NE8                   VARCHAR(  3000),
                           NE9                   VARCHAR(  3000),
                           NE10                  VARCHAR(  3000),
                           NE11                  VARCHAR(  3000),
                           NE12                  VARCHAR(  3000),
                           NE13                  VARCHAR(  3000),
                           NE14                  VARCHAR(  3000),
                           NE15                  VARCHAR(  3000),
                           NE21                  VARCHAR(  3000),
                           NE31                  VARCHAR(  3000),
                           FECHA_FOLHA           CHAR(     1),
                           CONSTRAINT PK_O_ACM_MES PRIMARY KEY (COD_EMP, DATAA)
);

CREATE TABLE O_IM
(
                           ANO                   SMALLINT NOT NULL,
                           MES                   SMALLINT NOT NULL,
                           SF                    DOUBLE PRECISION,
                           SF1                   DOUBLE PRECISION,
                           SM                    DOUBLE PRECISION,
                           SMC                   DOUBLE PRECISION,
                           DUM                   SMALLINT,
                           DFM                   SMALLINT,
                           ABONO                 DOUBLE PRECISION,
                           VDIR                  DOUBLE PRECISION,
                           EMPREG                DOUBLE PRECISION,
                           AUTONO                DOUBLE PRECISION,
                           UFIRP                 DOUBLE PRECISION,
                           UFIRU                 DOUBLE PRECISION,
                           UFIRS                 DOUBLE PRECISION,
                           UFIRM                 DOUBLE PRECISION,
                           UFIRC                 DOUBLE PRECISION,
                           PE1                   VARCHAR(    60),
                           PE2                   VARCHAR(    60),
                           SALDOCX               DOUBLE PRECISION,
                           PGCX                  SMALLINT,
                           CONVER                DOUBLE PRECISION,
                           DEICMS                DOUBLE PRECISION,
                           PCICMS                DOUBLE PRECISION,
                           LIFED                 DOUBLE PRECISION,
                           LIGPS                 DOUBLE PRECISION,
                           ALFGTS                DOUBLE PRECISION,
                           ADFGTS                DOUBLE PRECISION,
                           MUFGTS                DOUBLE PRECISION,
                           FSF1                  DOUBLE PRECISION,
                           FSF2                  DOUBLE PRECISION,
                           ALIMPFR               DOUBLE PRECISION,
                           LSALMAT               DOUBLE PRECISION,
                           SELIC                 DOUBLE PRECISION,
                           CONSTRAINT PK_O_IM PRIMARY KEY (ANO, MES)
);

CREATE TABLE O_SIND
(
                           CDSIND                VARCHAR(     2) NOT NULL,
                           NOMESIND              VARCHAR(    20),
                           MESD1                 VARCHAR(     2),
                           MESD2                 VARCHAR(     2),
                           PEXP                  INTEGER,
                           NOMENT                VARCHAR(    65),
                           CODENT                VARCHAR(    12),
                           RUA                   VARCHAR(    50),
                           BAIRRO                VARCHAR(    20),
                           CIDADE                VARCHAR(    10),
                           ESTADO                VARCHAR(     2),
                           COD_USUARIO           INTEGER,
                           CRSR                  DOUBLE PRECISION,
                           COMPLEMENTO           VARCHAR(    30),
                           PERHE1                DOUBLE PRECISION,
                           PERHE2                DOUBLE PRECISION,
                           PERHE3                DOUBLE PRECISION,
                           NUMERO                VARCHAR(     6),
                           CNPJENT               VARCHAR(    18),
                           TELEFONES             VARCHAR(    30),
                           CEP                   VARCHAR(     9),
                           PISO                  DOUBLE PRECISION,
                           DATALIMITE            DATE,
                           ATSFI1                SMALLINT,
                           ATSP1                 DOUBLE PRECISION,
                           ATSFI2                SMALLINT,
                           ATSFS2                SMALLINT,
                           ATSP2                 DOUBLE PRECISION,
                           ATSFI3                SMALLINT,
                           ATSP3                 DOUBLE PRECISION,
                           ATSFI4                SMALLINT,
                           ATSFS4                SMALLINT,
                           ATSP4                 DOUBLE PRECISION,
                           ATSFI5                SMALLINT,
                           ATSFS5                SMALLINT,
                           ATSP5                 DOUBLE PRECISION,
                           ATSFI6                SMALLINT,
                           ATSP6                 DOUBLE PRECISION,
                           ATSFS1                SMALLINT,
                           TIPOADIC              CHAR(     1),
                           CONSTRAINT PK_O_SIND PRIMARY KEY (CDSIND)
);

CREATE TABLE O_PISO
(
                           CDSIND                VARCHAR(     2) NOT NULL,
                           CDPISO                VARCHAR(     2) NOT NULL,
                           DESCR                 VARCHAR(    20),
                           VALOR                 DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           TIPOPG                CHAR(     1),
                           CONSTRAINT PK_O_PISO PRIMARY KEY (CDSIND, CDPISO)
);

CREATE TABLE O_AVULSO
(
                           COD_AVULSO            INTEGER NOT NULL,
                           CPF_CNPJ              VARCHAR(    18),
                           RAZAO_SOCIAL          VARCHAR(    50) NOT NULL,
                           INSCRICAO_ESTADUAL    VARCHAR(    20),
                           NOME_FANTASIA         VARCHAR(    50),
                           ENDERECO              VARCHAR(    40),
                           CONTATO               VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           ESTADO                CHAR(     2),
                           CEP                   CHAR(     9),
                           TELEFONE              VARCHAR(    30),
                           FAX                   VARCHAR(    15),
                           EMAIL                 VARCHAR(    60),
                           OBSERVACOES           VARCHAR(   500),
                           INSCRICAO_MUNICIPAL   VARCHAR(    15),
                           COMPLEMENTO           CHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           NUMERO                VARCHAR(     6),
                           PIS_NIT               VARCHAR(    14),
                           NUM_DEP               INTEGER,
                           DESC_INSS             CHAR(     1),
                           PENSAO                DOUBLE PRECISION,
                           CONSTRAINT PK_O_AVULSO PRIMARY KEY (COD_AVULSO)
);

CREATE TABLE O_BANCO
(
                           COD_BANCO             CHAR(     3) NOT NULL,
                           DV_BANCO              CHAR(     1),
                           NOMEBANCO             VARCHAR(    20),
                           LOCAL_PAG1            VARCHAR(    50),
                           LOCAL_PAG2            VARCHAR(    50),
                           LOGOTIPO              BLOB SUB_TYPE 0,
                           BA                    INTEGER,
                           BA01_LOCALPG1         INTEGER,
                           BA02_VENCIMENTO       INTEGER,
                           BB                    INTEGER,
                           BB01_LOCALPAG2        INTEGER,
                           BC                    INTEGER,
                           BC01_DATA_EMI         INTEGER,
                           BC02_NUM_DOC          INTEGER,
                           BD                    INTEGER,
                           BD01_VALOR            INTEGER,
                           BE                    INTEGER,
                           BE00_QTDL             INTEGER,
                           BE01_DESCRICAO        INTEGER,
                           BE02_VALORD           INTEGER,
                           BF                    INTEGER,
                           BF00_QTDL             INTEGER,
                           BF01_OBS              INTEGER,
                           BG                    INTEGER,
                           BG01_RAZAO_SOCIAL     INTEGER,
                           BH                    INTEGER,
                           BH01_ENDERECO         INTEGER,
                           BI                    INTEGER,
                           BJ_QTDL_INT           INTEGER,
                           BI01_CEP_CID_UF       INTEGER,
                           BI02_CPF_CNPJ         INTEGER,
                           COD_USUARIO           INTEGER,
                           NUM_BANCO             CHAR(     3),
                           BC03_DATA_PROC        INTEGER,
                           BC04_ESPECIE          INTEGER,
                           BC05_ACEITE           INTEGER,
                           CONSTRAINT PK_O_BANCO PRIMARY KEY (COD_BANCO)
);

CREATE TABLE O_CCUSTO
(
                           COD_EMP               INTEGER NOT NULL,
                           COD_CCUSTO            VARCHAR(     7) NOT NULL,
                           DESCRICAO             VARCHAR(    40),
                           COD_USUARIO           INTEGER,
                           CODFATRIS             VARCHAR(    10),
                           CODFATRIS1            VARCHAR(    10),
                           CODFATRIS2            VARCHAR(    10),
                           CODFATRIS3            VARCHAR(    10),
                           CONSTRAINT PK_O_CCUSTO PRIMARY KEY (COD_EMP, COD_CCUSTO)
);

CREATE TABLE O_LOTACAO
(
                           COD_EMP               INTEGER NOT NULL,
                           TPLOTACAO             VARCHAR(     2),
                           TPINSC                CHAR(     1),
                           NRINSC                CHAR(    18),
                           TPINSCCONTRAT         CHAR(     1),
                           NRINSCCONTRAT         CHAR(    18),
                           TPINSCPROP            CHAR(     1),
                           NRINSCPROP            CHAR(    18),
                           CODLOTACAO            VARCHAR(    30) NOT NULL,
                           CONSTRAINT PK_O_LOTACAO PRIMARY KEY (COD_EMP, CODLOTACAO)
);

CREATE TABLE O_SERVICO
(
                           COD_EMP               INTEGER,
                           DATA                  TIMESTAMP,
                           NOTA                  INTEGER,
                           NOTAF                 INTEGER,
                           VALOR                 DOUBLE PRECISION,
                           VALORBC               DOUBLE PRECISION,
                           VALORD                DOUBLE PRECISION,
                           ISS                   DOUBLE PRECISION,
                           ISS_RETIDO            DOUBLE PRECISION,
                           COD_CLIENTE           INTEGER,
                           ID_SERVICO            INTEGER NOT NULL,
                           COD_TOMADOR           VARCHAR(    10),
                           VALOR_RTI             DOUBLE PRECISION,
                           COD_IR                VARCHAR(     5),
                           COD_IRA               VARCHAR(     6),
                           BCIMP                 DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           VALOR_IRA             DOUBLE PRECISION,
                           COD_HIST              VARCHAR(     3),
                           COD_CCUSTO            VARCHAR(     7),
                           VNTIS                 DOUBLE PRECISION,
                           VMATER                DOUBLE PRECISION,
                           OBS                   VARCHAR(    28),
                           TPSERVICO             VARCHAR(     9),
                           TOM_PRE               CHAR(     1),
                           CONSTRAINT PK_O_SERVICO PRIMARY KEY (ID_SERVICO)
);

CREATE TABLE O_SERVICO_FATU
(
                           COD_EMP               INTEGER NOT NULL,
                           ID_SERVICO            INTEGER,
                           ID                    INTEGER NOT NULL,
                           DUP                   CHAR(     8),
                           VALOR                 DOUBLE PRECISION,
                           DATAV                 TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_O_SERVICO_FATU PRIMARY KEY (ID)
);

CREATE TABLE O_SERVICO_ITEM
(
                           COD_EMP               INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           ID_SERVICO            INTEGER,
                           COD_PRODUTO           CHAR(    14),
                           UNIDADE               VARCHAR(     5),
                           VALOR_UNITARIO        DOUBLE PRECISION,
                           QUANTIDADE            DOUBLE PRECISION,
                           SUB_TOTAL             DOUBLE PRECISION,
                           ITEM                  INTEGER,
                           CONSTRAINT PK_O_SERVICO_ITEM PRIMARY KEY (ID)
);

CREATE TABLE O_ESPECIE
(
                           COD_ESPECIE           INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(    30) NOT NULL,
                           CONSTRAINT PK_O_ESPECIE PRIMARY KEY (COD_ESPECIE)
);

CREATE TABLE O_TIPOCH
(
                           COD_FABRICANTE        CHAR(     1) NOT NULL,
                           FABRICANTE            VARCHAR(    20),
                           QTD_LINHAS_CORPO      INTEGER,
                           PULA_APOS_MES         INTEGER,
                           PULA_APOS_CORPO       INTEGER,
                           PULA_FINAL_CH         INTEGER,
                           LINHA_INICIAL         INTEGER,
                           PULA_APOS_ADM         INTEGER,
                           COL_INICIO            INTEGER,
                           COL_REF               INTEGER,
                           COL_VENC              INTEGER,
                           COL_DESC              INTEGER,
                           CONSTRAINT PK_O_TIPOCH PRIMARY KEY (COD_FABRICANTE)
);

CREATE TABLE O_AJUSTE
(
                           NOME                  VARCHAR(    40) NOT NULL,
                           APLICADO              TIMESTAMP,
                           CONSTRAINT PK_O_AJUSTE PRIMARY KEY (NOME)
);

CREATE TABLE P_FOLHA
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           EMPREGADO             VARCHAR(    70) NOT NULL,
                           ADMISSAO              TIMESTAMP NOT NULL,
                           FUNCAO                VARCHAR(    52),
                           ENDERECO              VARCHAR(    50),
                           BAIRRO                VARCHAR(    20),
                           CIDADE                VARCHAR(    20),
                           UF                    VARCHAR(     4),
                           CEP                   VARCHAR(    11),
                           FONE                  VARCHAR(    32),
                           CDSIND                CHAR(     2),
                           CDPISO                CHAR(     2),
                           MAE                   VARCHAR(    52),
                           SEXO                  CHAR(     1),
                           SB                    DOUBLE PRECISION,
                           NCTPS                 VARCHAR(     8),
                           SCTPS                 VARCHAR(     7),
                           ECTPS                 CHAR(     2),
                           CPF                   CHAR(    14),
                           CI                    CHAR(    13),
                           PIS                   CHAR(    14),
                           DAT_NAS               TIMESTAMP,
                           AVISO                 CHAR(     1),
                           CBO                   CHAR(     7),
                           GI                    CHAR(     1),
                           CAUSA                 CHAR(     2),
                           DTAVISO               TIMESTAMP,
                           DEMISSAO              TIMESTAMP,
                           MEDIA                 DOUBLE PRECISION,
                           VALET                 CHAR(     1),
                           AGNO                  CHAR(     1),
                           CODA                  CHAR(     2),
                           RACA                  CHAR(     1),
                           VINCULO               CHAR(     2),
                           DFISICO               CHAR(     1),
                           ISIND                 CHAR(     1),
                           IDEPE                 CHAR(     1),
                           ATIVO                 CHAR(     1),
                           NATURALI              VARCHAR(    20),
                           TITULO                VARCHAR(    20),
                           CODNAC                CHAR(     2),
                           UFNAT                 CHAR(     2),
                           COD_USUARIO           INTEGER,
                           COD_TOMADOR           VARCHAR(    12),
                           COMPLEMENTO           VARCHAR(    30),
                           NUMERO                VARCHAR(     6),
                           FOTO                  BLOB SUB_TYPE 0,
                           CAT                   INTEGER,
                           EXP1                  INTEGER,
                           EXP2                  INTEGER,
                           QTD_SAL               DOUBLE PRECISION,
                           FALTASI               DOUBLE PRECISION,
                           TITULO_ZONA           VARCHAR(     3),
                           TITULO_SECAO          VARCHAR(     4),
                           TITULO_CIDADE         VARCHAR(    30),
                           TITULO_EMISSAO        TIMESTAMP,
                           CCTPS                 VARCHAR(    30),
                           DCTPS                 TIMESTAMP,
                           PAI                   VARCHAR(    50),
                           CI_EMISSAO            TIMESTAMP,
                           PIS_CADASTRO          TIMESTAMP,
                           PIS_AGENCIA           VARCHAR(     4),
                           PIS_BANCO             VARCHAR(    20),
                           CRESERVISTA           VARCHAR(    30),
                           COD_SALARIO           CHAR(     1),
                           COD_HORARIO           CHAR(     1),
                           ESCALA_DATAINI        TIMESTAMP,
                           ESCALA_HORAINI        VARCHAR(     5),
                           LETRA                 CHAR(     2),
                           PPP_BRPDH             CHAR(     1),
                           CARGO                 VARCHAR(    50),
                           CIVIL                 VARCHAR(    10),
                           MSIND                 CHAR(     1),
                           OBS1                  VARCHAR(    50),
                           OBS2                  VARCHAR(    50),
                           OBS3                  VARCHAR(    50),
                           OBS4                  VARCHAR(    50),
                           COD_CCUSTO            VARCHAR(     7),
                           CI_UF                 VARCHAR(     2),
                           CI_EMISSOR            VARCHAR(    10),
                           CNH                   VARCHAR(    25),
                           CAL_INSS_DIF          CHAR(     1),
                           VAL_INSS_DIF          DOUBLE PRECISION,
                           SINDICALIZADO         CHAR(     1),
                           TIPO_CONTR            CHAR(     1),
                           DIAS_AVISO            INTEGER,
                           TIPO_CERTIDAO         VARCHAR(    10),
                           CERT_EMISSAO          TIMESTAMP,
                           TERMO                 VARCHAR(     6),
                           LIVRO                 VARCHAR(     6),
                           FOLHA                 VARCHAR(     6),
                           CARTORIO              VARCHAR(    20),
                           CERT_UF               VARCHAR(     2),
                           CERT_MUN              VARCHAR(    25),
                           EMAIL                 VARCHAR(    50),
                           CONJUGE               VARCHAR(    50),
                           OBSERVACOES_PPP       VARCHAR(   500),
                           OBSERVACOES           VARCHAR(  2000),
                           RECIBO_ESOCIAL        VARCHAR(    30),
                           NRCERTOBITO           VARCHAR(    30),
                           CODLOTACAO            VARCHAR(    30),
                           LETRA2                CHAR(     2),
                           LETRA3                CHAR(     2),
                           LETRA4                CHAR(     2),
                           LETRA5                CHAR(     2),
                           LETRA6                CHAR(     2),
                           LETRA7                CHAR(     2),
                           TPJORNADA             CHAR(     1),
                           TPADESAO              CHAR(     1),
                           DATA_ACORDO           TIMESTAMP,
                           PERC_REDUCAO          INTEGER,
                           MESES_DURACAO         INTEGER,
                           TPCONTA               INTEGER,
                           KORDEX                VARCHAR(    12),
                           CODCONV_INTERM        VARCHAR(    30),
                           DTFIM_INTERM          TIMESTAMP,
                           INFOESTAGIARIO_NATESTAGIO CHAR(     1),
                           INFOESTAGIARIO_NIVESTAGIO CHAR(     1),
                           INFOESTAGIARIO_AREAATUACAO VARCHAR(    50),
                           INFOESTAGIARIO_NRAPOL VARCHAR(    30),
                           INFOESTAGIARIO_VLRBOLSA DOUBLE PRECISION,
                           INFOESTAGIARIO_DTPREVTERM TIMESTAMP,
                           INSTENSINO_CNPJINSTENSINO CHAR(    18),
                           INSTENSINO_NMRAZAO    VARCHAR(   100),
                           INSTENSINO_DSCLOGRAD  VARCHAR(   100),
                           INSTENSINO_NRLOGRAD   VARCHAR(    10),
                           INSTENSINO_BAIRRO     VARCHAR(    90),
                           INSTENSINO_CEP        VARCHAR(     9),
                           INSTENSINO_CODMUNIC   VARCHAR(     7),
                           INSTENSINO_UF         VARCHAR(     2),
                           AGEINTEGRACAO_CNPJAGNTINTEG CHAR(    18),
                           AGEINTEGRACAO_NMRAZAO VARCHAR(   100),
                           AGEINTEGRACAO_DSCLOGRAD VARCHAR(   100),
                           AGEINTEGRACAO_NRLOGRAD VARCHAR(    10),
                           AGEINTEGRACAO_BAIRRO  VARCHAR(    90),
                           AGEINTEGRACAO_CEP     VARCHAR(     9),
                           AGEINTEGRACAO_CODMUNIC VARCHAR(     7),
                           AGEINTEGRACAO_UF      VARCHAR(     2),
                           SUPERVISORESTAGIO_CPF CHAR(    18),
                           SUPERVISORESTAGIO_NMSUPERV VARCHAR(    70),
                           AUTO_MATRICULA        CHAR(     1),
                           AUTO_INFOCOMPLCONT    CHAR(     1),
                           CONSTRAINT PK_P_FOLHA PRIMARY KEY (COD_EMP, MAT)
);

CREATE TABLE P_DEPENDENTE
(
                           TIPODEP               CHAR(     2),
                           DT_NASC               TIMESTAMP,
                           CARTORIO              VARCHAR(    20),
                           REGISTRO              VARCHAR(     6),
                           LIVRO                 VARCHAR(     6),
                           FOLHA                 VARCHAR(     6),
                           DT_ENTREGA            TIMESTAMP,
                           DT_BAIXA              TIMESTAMP,
                           LOCAL_REG             VARCHAR(    25),
                           COD_USUARIO           INTEGER,
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           NOME                  VARCHAR(    40) NOT NULL,
                           CPF                   CHAR(    14),
                           SEXO                  CHAR(     1),
                           CONSTRAINT PK_P_DEPENDENTE PRIMARY KEY (COD_EMP, MAT, NOME)
);

CREATE TABLE P_MOVIMENTACAO
(
                           COD_EMP               INTEGER NOT NULL,
                           CODCH                 CHAR(     3) NOT NULL,
                           QTD                   DOUBLE PRECISION,
                           FIXO                  CHAR(     1),
                           COD_USUARIO           INTEGER,
                           COD_ID                INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           ACMHE                 CHAR(     1),
                           DATAM                 TIMESTAMP NOT NULL,
                           COD_TOMADOR           VARCHAR(    10),
                           CONSTRAINT PK_P_MOVIMENTACAO PRIMARY KEY (COD_ID)
);

CREATE TABLE P_PROVENTOS
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           CODCH                 CHAR(     3) NOT NULL,
                           COMP                  CHAR(     6),
                           VALOR                 DOUBLE PRECISION,
                           REFERENCIA            CHAR(     5),
                           COD_USUARIO           INTEGER,
                           COD_ID                INTEGER NOT NULL,
                           DATAP                 TIMESTAMP NOT NULL,
                           COD_TOMADOR           VARCHAR(    10),
                           GPSP                  TIMESTAMP,
                           TIPO                  CHAR(     1),
                           CONSTRAINT PK_P_PROVENTOS PRIMARY KEY (COD_ID)
);

CREATE TABLE P_PTRD
(
                           DESCR                 VARCHAR(     7),
                           PERC                  DOUBLE PRECISION,
                           RD                    VARCHAR(     1),
                           UN                    VARCHAR(     1),
                           INSS                  VARCHAR(     1),
                           IR                    VARCHAR(     1),
                           FGTS                  VARCHAR(     1),
                           SAL                   VARCHAR(     1),
                           INFRD                 VARCHAR(     1),
                           FE13                  VARCHAR(     1),
                           RAIS                  VARCHAR(     1),
                           RSR                   VARCHAR(     1),
                           ACMHE                 VARCHAR(     1),
                           FIXA                  VARCHAR(     1),
                           MOV                   VARCHAR(     1),
                           ADIC                  VARCHAR(     1),
                           CODCHR                VARCHAR(    40),
                           CODCH                 CHAR(     3) NOT NULL,
                           COD_USUARIO           INTEGER,
                           SBAN                  CHAR(     1),
                           SBSI                  CHAR(     1),
                           GPROV                 CHAR(     2),
                           PERALT                CHAR(     1),
                           DESCRICAO             VARCHAR(    29),
                           ATSF1                 SMALLINT,
                           ATSF2                 SMALLINT,
                           ATSF3                 SMALLINT,
                           ATSP1                 DOUBLE PRECISION,
                           ATSP2                 DOUBLE PRECISION,
                           ATSP3                 DOUBLE PRECISION,
                           RUBRICA               VARCHAR(     3),
                           CNPJ_PS               VARCHAR(    18),
                           RAZAO_SOCIAL_PS       VARCHAR(   150),
                           ANS_PS                VARCHAR(     6),
                           RUBRICA_ESOCIAL       VARCHAR(     4),
                           VERBAS_INFO           CHAR(     1),
                           CONSTRAINT PK_P_PTRD PRIMARY KEY (CODCH)
);

CREATE TABLE P_FERIAS
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           DFI                   TIMESTAMP NOT NULL,
                           DFF                   TIMESTAMP,
                           PFI                   TIMESTAMP,
                           PFF                   TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           DIASVENDIDOS          INTEGER,
                           FALTAS                INTEGER,
                           DIASREMU              INTEGER,
                           ENVIOU                CHAR(     1),
                           CONSTRAINT PK_P_FERIAS PRIMARY KEY (COD_EMP, MAT, DFI)
);

CREATE TABLE P_AFASTAMENTO
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           AFI                   TIMESTAMP NOT NULL,
                           AFF                   TIMESTAMP,
                           AFICA                 CHAR(     2),
                           AFFCA                 CHAR(     2),
                           COD_USUARIO           INTEGER,
                           PERC_REDUCAO          INTEGER,
                           DIAS_DURACAO          INTEGER,
                           CODMOTAFAST           VARCHAR(     2),
                           INFOMESMOMTV          CHAR(     1),
                           TPACIDTRANSITO        CHAR(     1),
                           OBSERVACAO            VARCHAR(   255),
                           CODCID                VARCHAR(     4),
                           NMEMIT                VARCHAR(    70),
                           IDEOC                 CHAR(     1),
                           NROC                  VARCHAR(    14),
                           UFOC                  VARCHAR(     2),
                           DTCATORIG             TIMESTAMP,
                           NRCATORIG             VARCHAR(    40),
                           CNPJCESS              VARCHAR(    14),
                           INFONUS               CHAR(     1),
                           ORIGRETIF             CHAR(     1),
                           TPPROC                CHAR(     1),
                           NRPROC                VARCHAR(    21),
                           CONSTRAINT PK_P_AFASTAMENTO PRIMARY KEY (COD_EMP, MAT, AFI)
);

CREATE TABLE P_SBASE
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           DATA                  TIMESTAMP NOT NULL,
                           VALOR                 DOUBLE PRECISION,
                           DESCRICAO             VARCHAR(    50),
                           COD_USUARIO           INTEGER,
                           CARGO                 VARCHAR(    50),
                           FUNCAO                VARCHAR(    50),
                           CONSTRAINT PK_P_SBASE PRIMARY KEY (COD_EMP, MAT, DATA)
);

CREATE TABLE P_EVENTOS
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           DATA                  TIMESTAMP NOT NULL,
                           DESCRICAO             VARCHAR(    50),
                           COD_USUARIO           INTEGER,
                           COD_EVENTO            INTEGER,
                           CONSTRAINT PK_P_EVENTOS PRIMARY KEY (COD_EMP, MAT, DATA)
);

CREATE TABLE P_TOMADOR
(
                           COD_EMP               INTEGER NOT NULL,
                           TIP_INSCT             CHAR(     1),
                           UF                    CHAR(     2),
                           COD_USUARIO           INTEGER,
                           COD_TOMADOR           VARCHAR(    12) NOT NULL,
                           RAZAO_SOCIAL          VARCHAR(    40) NOT NULL,
                           ENDERECO              VARCHAR(    50),
                           NUMERO                VARCHAR(     6),
                           COMPLEMENTO           CHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           CEP                   CHAR(     9),
                           CEI_CNPJ              CHAR(    18),
                           COD_REC_FGTS          VARCHAR(     3),
                           ATIVO                 CHAR(     1),
                           CODCH_RSR             VARCHAR(     3),
                           CODCH_RSR1            VARCHAR(     3),
                           TPLOTACAO             VARCHAR(     2),
                           NRINSCCONTRAT         CHAR(    18),
                           NRINSCPROP            CHAR(    18),
                           CONSTRAINT PK_P_TOMADOR PRIMARY KEY (COD_EMP, COD_TOMADOR)
);

CREATE TABLE P_TOMADOR_RET
(
                           COD_TOMADOR           VARCHAR(    10) NOT NULL,
                           DATAT                 DATE NOT NULL,
                           FOLHA                 DOUBLE PRECISION,
                           GPS                   DOUBLE PRECISION,
                           SEG                   DOUBLE PRECISION,
                           DED                   DOUBLE PRECISION,
                           BINSS                 DOUBLE PRECISION,
                           NEMP                  INTEGER,
                           COD_EMP               INTEGER NOT NULL,
                           GPS1                  CHAR(     1),
                           CONSTRAINT PK_P_TOMADOR_RET PRIMARY KEY (COD_TOMADOR, DATAT, COD_EMP)
);

CREATE TABLE P_CARGO
(
                           CARGO                 VARCHAR(    30) NOT NULL,
                           CBO                   VARCHAR(     9),
                           CONSTRAINT PK_P_CARGO PRIMARY KEY (CARGO)
);

CREATE TABLE P_FUNCAO
(
                           FUNCAO                VARCHAR(    30) NOT NULL,
                           ATIVIDADE             VARCHAR(   500),
                           CONSTRAINT PK_P_FUNCAO PRIMARY KEY (FUNCAO)
);

CREATE TABLE P_UN
(
                           COD_UN                VARCHAR(     1) NOT NULL,
                           DESCRICAO             VARCHAR(    25),
                           CONSTRAINT PK_P_UN PRIMARY KEY (COD_UN)
);

CREATE TABLE P_ESCALA
(
                           COD_EMP               INTEGER NOT NULL,
                           LETRA                 CHAR(     1) NOT NULL,
                           QTD_DIAS              SMALLINT,
                           HORAS                 VARCHAR(     5),
                           FOLGA_HORAS           VARCHAR(     5),
                           FOLGA_DIAS            SMALLINT,
                           TIPO_REVEZ            VARCHAR(    15),
                           CONSTRAINT PK_P_ESCALA PRIMARY KEY (COD_EMP, LETRA)
);

CREATE TABLE P_HORARIO
(
                           LETRA                 CHAR(     2) NOT NULL,
                           HENT                  VARCHAR(     5),
                           HSAI                  VARCHAR(     5),
                           HINT                  VARCHAR(     5),
                           SENT                  VARCHAR(     5),
                           SSAI                  VARCHAR(     5),
                           DESCANSO              VARCHAR(    20),
                           PERHORFLEXIVEL        CHAR(     1),
                           TPINTERV              CHAR(     1),
                           DURJORNADA            INTEGER,
                           DURINTERV             INTEGER,
                           IENT                  VARCHAR(     5),
                           ISAI                  VARCHAR(     5),
                           CONSTRAINT PK_P_HORARIO PRIMARY KEY (LETRA)
);

CREATE TABLE P_ATRIBUICAO
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   VARCHAR(     5) NOT NULL,
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           CBO                   VARCHAR(     7),
                           GFIP                  VARCHAR(     2),
                           ATIVIDADE             VARCHAR(   500),
                           REG_REVEZ             VARCHAR(    15),
                           SETOR                 VARCHAR(    15),
                           CARGO                 VARCHAR(    30),
                           FUNCAO                VARCHAR(    30),
                           CONSTRAINT PK_P_ATRIBUICAO PRIMARY KEY (COD_EMP, MAT, PERIODOI)
);

CREATE TABLE P_EXPOSICAO
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   VARCHAR(     5) NOT NULL,
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           FATORRISCO            VARCHAR(    50) NOT NULL,
                           TECNICA               VARCHAR(    30),
                           PE_EPC                CHAR(     1),
                           PE_EPI                CHAR(     1),
                           CA_EPI                VARCHAR(     5),
                           TIPO                  CHAR(    30) NOT NULL,
                           INTENS_CONC           VARCHAR(    12),
                           CONSTRAINT PK_P_EXPOSICAO PRIMARY KEY (COD_EMP, MAT, PERIODOI, TIPO, FATORRISCO)
);

CREATE TABLE P_EXAMES
(
                           MAT                   VARCHAR(     5) NOT NULL,
                           DATAE                 TIMESTAMP NOT NULL,
                           REF_SEQ               CHAR(     1),
                           TIPOEXAME             CHAR(     1) NOT NULL,
                           NATUREZA              VARCHAR(    50) NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           RESULTADO             VARCHAR(    50),
                           COD_EXAME             VARCHAR(    17) NOT NULL,
                           REGISTRO              VARCHAR(    20),
                           CONSTRAINT PK_P_EXAMES PRIMARY KEY (COD_EMP, MAT, TIPOEXAME, DATAE, NATUREZA)
);

CREATE TABLE P_AGENTES
(
                           DESCRICAO             VARCHAR(    50) NOT NULL,
                           GRUPO                 VARCHAR(    30),
                           INTENS_CONC           VARCHAR(    12),
                           CONSTRAINT PK_P_AGENTES PRIMARY KEY (DESCRICAO)
);

CREATE TABLE P_TECNICA
(
                           DESCRICAO             VARCHAR(    30) NOT NULL,
                           CONSTRAINT PK_P_TECNICA PRIMARY KEY (DESCRICAO)
);

CREATE TABLE P_NATUREZA
(
                           DESCRICAO             VARCHAR(    50) NOT NULL,
                           CONSTRAINT PK_P_NATUREZA PRIMARY KEY (DESCRICAO)
);

CREATE TABLE P_RESPAMB
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           NOME                  VARCHAR(    50) NOT NULL,
                           REGISTRO              VARCHAR(    20),
                           NIT                   VARCHAR(    14),
                           COD_EMP               INTEGER NOT NULL,
                           CONSTRAINT PK_P_RESPAMB PRIMARY KEY (PERIODOI, NOME, COD_EMP)
);

CREATE TABLE P_RESPBIO
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           NOME                  VARCHAR(    50) NOT NULL,
                           REGISTRO              VARCHAR(    20),
                           NIT                   VARCHAR(    14),
                           COD_EMP               INTEGER NOT NULL,
                           CNPJ_LAB              CHAR(    18),
                           UF_CRM                VARCHAR(     2),
                           CONSTRAINT PK_P_RESPBIO PRIMARY KEY (PERIODOI, NOME, COD_EMP)
);

CREATE TABLE P_2210_ACIDENTE
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           ID                    INTEGER NOT NULL,
                           DTACID                TIMESTAMP NOT NULL,
                           COD_CODACI            CHAR(     6) NOT NULL,
                           HRACID                TIME NOT NULL,
                           HRSTRABANTESACID      TIME,
                           TPCAT                 CHAR(     1),
                           INDCATOBITO           CHAR(     1),
                           DTOBITO               TIMESTAMP,
                           INDCOMUNPOLICIA       CHAR(     1),
                           COD_SITGER            VARCHAR(     9),
                           INICIATCAT            CHAR(     1),
                           OBS_CAT               VARCHAR(   255),
                           TPLOCAL               CHAR(     1),
                           DSCLOCAL              VARCHAR(    80),
                           DSCLOGRAD             VARCHAR(    80),
                           NRLOGRAD              VARCHAR(    10),
                           CODMUNIC              VARCHAR(     7),
                           UF                    VARCHAR(     2),
                           CNPJLOCALACID         VARCHAR(    14),
                           PAIS                  VARCHAR(     3),
                           CODPOSTAL             VARCHAR(    12),
                           COD_PARCOR            VARCHAR(     9),
                           LATERALIDADE          CHAR(     1),
                           COD_AGECAU            VARCHAR(     9),
                           CODCNES               VARCHAR(     7),
                           DTATENDIMENTO         TIMESTAMP,
                           HRATENDIMENTO         TIME,
                           INDINTERNACAO         CHAR(     1),
                           DURTRAT               VARCHAR(     4),
                           INDAFAST              CHAR(     1),
                           COD_NATLES            VARCHAR(     9),
                           DSCCOMPLESAO          VARCHAR(   200),
                           DIAGPROVAVEL          VARCHAR(   100),
                           CODCID                VARCHAR(     4),
                           OBS_ATESTADO          VARCHAR(   255),
                           NMEMIT                VARCHAR(    70),
                           IDEOC                 CHAR(     1),
                           NROC                  VARCHAR(    14),
                           UFOC                  VARCHAR(     2),
                           DTCATORIG             TIMESTAMP,
                           NRCATORIG             VARCHAR(    40),
                           COD_USUARIO           INTEGER,
                           CODAMB                VARCHAR(    30),
                           COMPLEMENTO           VARCHAR(    30),
                           BAIRRO                VARCHAR(    90),
                           CEP                   VARCHAR(     8),
                           ULTDIATRAB            TIMESTAMP,
                           HOUVEAFAST            CHAR(     1),
                           CONSTRAINT PK_P_2210_ACIDENTE PRIMARY KEY (COD_EMP, MAT, ID)
);

CREATE TABLE P_2220_SAUDE
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           ID                    INTEGER NOT NULL,
                           DTASO                 TIMESTAMP,
                           TPASO                 CHAR(     1),
                           RESASO                CHAR(     1),
                           DTEXM                 TIMESTAMP,
                           PROCREALIZADO         VARCHAR(     8),
                           OBSPROC               VARCHAR(   200),
                           INTERPREXM            CHAR(     1),
                           ORDEXAME              VARCHAR(     1),
                           DTINIMONIT            TIMESTAMP,
                           DTFIMMONIT            TIMESTAMP,
                           INDRESULT             CHAR(     1),
                           NISRESP               VARCHAR(    11),
                           NRCONSCLASSE          VARCHAR(     8),
                           UFCONSCLASSE          VARCHAR(     2),
                           CODCNES               VARCHAR(     7),
                           FRMCTT                VARCHAR(   100),
                           EMAIL                 VARCHAR(    60),
                           NMMED                 VARCHAR(    70),
                           UFCRM                 VARCHAR(     2),
                           COD_USUARIO           INTEGER,
                           CPFMED                VARCHAR(    14),
                           NISMED                VARCHAR(    11),
                           CPFRESP               VARCHAR(    14),
                           NMRESP                VARCHAR(    70),
                           NRCRM                 VARCHAR(     8),
                           CONSTRAINT PK_P_2220_SAUDE PRIMARY KEY (COD_EMP, MAT, ID)
);

CREATE TABLE P_2230_AFASTAMENTO
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           ID                    INTEGER NOT NULL,
                           DTINIAFAST            TIMESTAMP,
                           CODMOTAFAST           VARCHAR(     2),
                           INFOMESMOMTV          CHAR(     1),
                           TPACIDTRANSITO        CHAR(     1),
                           OBSERVACAO            VARCHAR(   255),
                           CODCID                VARCHAR(     4),
                           QTDDIASAFAST          INTEGER,
                           NMEMIT                VARCHAR(    70),
                           IDEOC                 CHAR(     1),
                           NROC                  VARCHAR(    14),
                           UFOC                  VARCHAR(     2),
                           DTCATORIG             TIMESTAMP,
                           NRCATORIG             VARCHAR(    40),
                           CNPJCESS              VARCHAR(    14),
                           ORIGRETIF             CHAR(     1),
                           TPPROC                CHAR(     1),
                           NRPROC                VARCHAR(    21),
                           DTTERMAFAST           TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           INFONUS               CHAR(     1),
                           CONSTRAINT PK_P_2230_AFASTAMENTO PRIMARY KEY (COD_EMP, MAT, ID)
);

CREATE TABLE P_2240_AGNOCIVO
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           ID                    INTEGER NOT NULL,
                           DTINICONDICAO         TIMESTAMP,
                           DTFIMCONDICAO         TIMESTAMP,
                           LOCALAMB              CHAR(     1),
                           DSCSETOR              VARCHAR(   999),
                           TPINSC                CHAR(     1),
                           NRINSC                VARCHAR(    14),
                           DSCATIVDES            VARCHAR(   999),
                           CODAGNOC              VARCHAR(     9),
                           DSCAGNOC              VARCHAR(   100),
                           TPAVAL                CHAR(     1),
                           INTCONC               DOUBLE PRECISION,
                           LIMTOL                DOUBLE PRECISION,
                           UNMED                 VARCHAR(     2),
                           TECMEDICAO            VARCHAR(    40),
                           UTILIZEPC             CHAR(     1),
                           EFICEPC               CHAR(     1),
                           UTILIZEPI             CHAR(     1),
                           EFICEPI               CHAR(     1),
                           DOCAVAL               VARCHAR(   255),
                           MEDPROTECAO           CHAR(     1),
                           CONDFUNCTO            CHAR(     1),
                           USOININT              CHAR(     1),
                           PRZVALID              CHAR(     1),
                           PERIODICTROCA         CHAR(     1),
                           HIGIENIZACAO          CHAR(     1),
                           CPFRESP               VARCHAR(    11),
                           IDEOC                 CHAR(     1),
                           DSCOC                 VARCHAR(    20),
                           NROC                  VARCHAR(    14),
                           UFOC                  VARCHAR(     2),
                           OBSCOMPL              VARCHAR(   999),
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_P_2240_AGNOCIVO PRIMARY KEY (COD_EMP, MAT, ID)
);

CREATE TABLE P_2241_PERI
(
                           COD_EMP               INTEGER NOT NULL,
                           MAT                   CHAR(     5) NOT NULL,
                           ID                    INTEGER NOT NULL,
                           DTINICONDICAO_PI      TIMESTAMP,
                           CODAMB_PI             VARCHAR(    30),
                           CODFATRIS_PI          VARCHAR(    10),
                           DTALTCONDICAO_PA      TIMESTAMP,
                           CODAMB_PA             VARCHAR(    30),
                           CODFATRIS_PA          VARCHAR(    10),
                           DTFIMCONDICAO_PF      TIMESTAMP,
                           CODAMB_PF             VARCHAR(    30),
                           DTINICONDICAO_AI      TIMESTAMP,
                           CODAMB_AI             VARCHAR(    30),
                           CODFATRIS_AI          VARCHAR(    10),
                           DTALTCONDICAO_AA      TIMESTAMP,
                           CODAMB_AA             VARCHAR(    30),
                           CODFATRIS_AA          VARCHAR(    10),
                           DTFIMCONDICAO_AF      TIMESTAMP,
                           CODAMB_AF             VARCHAR(    30),
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_P_2241_PERI PRIMARY KEY (COD_EMP, MAT, ID)
);

CREATE TABLE P_EVENTO_ESOCIAL
(
                           COD_EMP               INTEGER NOT NULL,
                           TIPO_EVENTO           VARCHAR(     6) NOT NULL,
                           DATA_EVENTO           TIMESTAMP NOT NULL,
                           HORA_EVENTO           VARCHAR(     5) NOT NULL,
                           PROTOCOLO             VARCHAR(    40) NOT NULL,
                           NUM_RECIBO            VARCHAR(    40),
                           HASH                  VARCHAR(    60),
                           OCORRENCIA            VARCHAR(   100),
                           COD_USUARIO           INTEGER,
                           OPERACAO              VARCHAR(     1),
                           DATA_INI              TIMESTAMP,
                           DATA_FIM              TIMESTAMP,
                           DADOS                 VARCHAR(  8000)
);

CREATE TABLE P_ENVIO_ESOCIAL
(
                           COD_EMP               INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           NOME_ARQUIVO          VARCHAR(    60),
                           TIPO_EVENTO           VARCHAR(     6),
                           DATA_EVENTO           TIMESTAMP,
                           HORA_EVENTO           VARCHAR(     5),
                           PROTOCOLO             VARCHAR(    40),
                           NUM_RECIBO            VARCHAR(    40),
                           HASH                  VARCHAR(    60),
                           OCORRENCIA            VARCHAR(   100),
                           MAT                   VARCHAR(     5),
                           OPERACAO              VARCHAR(     1),
                           DADOS                 VARCHAR(   300),
                           DATA_INI              TIMESTAMP,
                           DATA_FIM              TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           IDENTIFICADOR         VARCHAR(    30),
                           CONSTRAINT PK_P_ENVIO_ESOCIAL PRIMARY KEY (COD_EMP, ID)
);

CREATE TABLE O_REPARO
(
                           CHAVE                 VARCHAR(    40) NOT NULL,
                           DATA                  TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_O_REPARO PRIMARY KEY (CHAVE)
);

CREATE TABLE F_AIDF
(
                           COD_AIDF              INTEGER NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(    45),
                           ESPECIE               VARCHAR(     4),
                           SERIE                 VARCHAR(     3),
                           SUB_SERIE             CHAR(     2),
                           NUM_INFERIOR          INTEGER,
                           NUM_SUPERIOR          INTEGER,
                           COD_MODELO            CHAR(     2),
                           TIPO_REGISTRO         CHAR(     2),
                           NUM_SERIE_ECF         VARCHAR(    15),
                           DATA_LIMITE_EMISSAO   TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           NUM_AIDF              INTEGER,
                           DATAE_AIDF            DATE,
                           CONSTRAINT PK_F_AIDF PRIMARY KEY (COD_AIDF, COD_EMP)
);

CREATE TABLE F_CLIENTE
(
                           COD_CLIENTE           INTEGER NOT NULL,
                           CPF_CNPJ              VARCHAR(    20),
                           RAZAO_SOCIAL          VARCHAR(    50) NOT NULL,
                           INSCRICAO_ESTADUAL    VARCHAR(    20),
                           NOME_FANTASIA         VARCHAR(    50),
                           ENDERECO              VARCHAR(    40),
                           CONTATO               VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           ESTADO                CHAR(     2),
                           CEP                   CHAR(     9),
                           TELEFONE              VARCHAR(    30),
                           FAX                   VARCHAR(    15),
                           EMAIL                 VARCHAR(    60),
                           COD_EMP               INTEGER NOT NULL,
                           SERIE                 VARCHAR(     3),
                           COD_CFOP              VARCHAR(     7),
                           COD_USUARIO           INTEGER,
                           OBSERVACOES           VARCHAR(  8000),
                           INSCRICAO_MUNICIPAL   VARCHAR(    15),
                           COD_SERVICO           CHAR(    14),
                           COMPLEMENTO           CHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           NUMERO                VARCHAR(     6),
                           COD_CCUSTO            VARCHAR(     7),
                           COD_CONTA             VARCHAR(     7),
                           DIA_COBRANCA          INTEGER,
                           DATA_PRIM_COB         DATE,
                           DATA_CADASTRO         DATE,
                           PERMISSAO1            VARCHAR(     4),
                           PERMISSAO2            VARCHAR(     4),
                           PERMISSAO3            VARCHAR(     4),
                           VENDEDOR              VARCHAR(    15),
                           ATIVO                 CHAR(     1),
                           PIS_NIT               VARCHAR(    14),
                           DESC_INSS             CHAR(     1),
                           DESC_TERC             CHAR(     1),
                           NUM_DEP               INTEGER,
                           PENSAO                DOUBLE PRECISION,
                           IMP_NOTA              CHAR(     1),
                           SPED                  VARCHAR(     1),
                           CONSTRAINT PK_F_CLIENTE PRIMARY KEY (COD_CLIENTE, COD_EMP)
);

CREATE TABLE F_ENTRADA
(
                           COD_EMP               INTEGER NOT NULL,
                           ENF                   CHAR(     4) NOT NULL,
                           SNF                   CHAR(     3) NOT NULL,
                           COD_FOR               INTEGER,
                           DATAE                 TIMESTAMP NOT NULL,
                           DATAD                 TIMESTAMP,
                           CF                    CHAR(     4),
                           VALORC                DOUBLE PRECISION,
                           OBS                   CHAR(    18),
                           BCIPI                 DOUBLE PRECISION,
                           ICIPI                 DOUBLE PRECISION,
                           ISIPI                 DOUBLE PRECISION,
                           OUIPI                 DOUBLE PRECISION,
                           CIF_FOB               CHAR(     1),
                           BCR                   DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           ID_ENTRADA            INTEGER NOT NULL,
                           SSNF                  CHAR(     2),
                           UF                    CHAR(     2),
                           COD_HIST              VARCHAR(     3),
                           COD_CCUSTO            VARCHAR(     7),
                           CHAVE                 VARCHAR(    44),
                           COD_NATU              INTEGER,
                           NNF                   VARCHAR(     9) NOT NULL,
                           CONSTRAINT PK_F_ENTRADA PRIMARY KEY (ID_ENTRADA)
);

CREATE TABLE F_ENTRADA_BEM
(
                           COD_EMP               INTEGER,
                           COD_BEM               VARCHAR(    10),
                           ORDEM                 INTEGER,
                           DESCRICAO             VARCHAR(   300),
                           VALOR_CREDITO         DOUBLE PRECISION,
                           NUMLIVRO              INTEGER,
                           NUMFOLHA              INTEGER,
                           COD_USUARIO           INTEGER,
                           ID                    INTEGER NOT NULL,
                           ID_ENTRADA            INTEGER,
                           DATA_AQUISICAO        TIMESTAMP,
                           VALOR_AQUISICAO       DOUBLE PRECISION,
                           DATA_BAIXA            TIMESTAMP,
                           VALOR_BAIXA           DOUBLE PRECISION,
                           N_CONTA               VARCHAR(    20),
                           DATA_INICIO_DEP       TIMESTAMP,
                           DATA_DEP_ACM          TIMESTAMP,
                           VALOR_DEP_ACM         DOUBLE PRECISION,
                           CONSTRAINT PK_F_ENTRADA_BEM PRIMARY KEY (ID)
);

CREATE TABLE F_ENTRADA_DUPL
(
                           COD_EMP               INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           ID_ENTRADA            INTEGER NOT NULL,
                           DUP                   CHAR(     8),
                           VALOR                 DOUBLE PRECISION,
                           DATAV                 TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_F_ENTRADA_DUPL PRIMARY KEY (ID)
);

CREATE TABLE F_ENTRADA_PRODUTOS
(
                           ITEM                  DOUBLE PRECISION,
                           COD_PRODUTO           CHAR(    14),
                           QTD                   DOUBLE PRECISION,
                           VALOR                 DOUBLE PRECISION,
                           DESCONTO              DOUBLE PRECISION,
                           BCICMS                DOUBLE PRECISION,
                           BCICMSR               DOUBLE PRECISION,
                           VALORIPI              DOUBLE PRECISION,
                           ID_ENTRADA            INTEGER,
                           ID                    INTEGER NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           AL_ICMS               DOUBLE PRECISION,
                           COD_CFOP              VARCHAR(     5),
                           FRETE                 DOUBLE PRECISION,
                           OUTRAS                DOUBLE PRECISION,
                           SITR                  VARCHAR(     4),
                           CONSTRAINT PK_F_ENTRADA_PRODUTOS PRIMARY KEY (ID)
);

CREATE TABLE F_ENTRADA_SITR
(
                           COD_EMP               INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           ST                    CHAR(     4),
                           VAP                   DOUBLE PRECISION,
                           AL                    DOUBLE PRECISION,
                           ICM                   DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           CF                    CHAR(     5),
                           ID_ENTRADA            INTEGER NOT NULL,
                           CONSTRAINT PK_F_ENTRADA_SITR PRIMARY KEY (ID)
);

CREATE TABLE F_FORMAPAG
(
                           COD_FORPAG            INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(    25),
                           INTERVALODIAS         INTEGER,
                           QTDPARCELAS           INTEGER,
                           PRIMVENC              INTEGER,
                           CONSTRAINT PK_F_FORMAPAG PRIMARY KEY (COD_FORPAG)
);

CREATE TABLE F_FORNECEDOR
(
                           COD_FORNECEDOR        INTEGER NOT NULL,
                           RAZAO_SOCIAL          VARCHAR(    50) NOT NULL,
                           CPF_CNPJ              CHAR(    18),
                           INSCRICAO_ESTADUAL    CHAR(    20),
                           ENDERECO              VARCHAR(    50),
                           CEP                   CHAR(     9),
                           CIDADE                VARCHAR(    30),
                           CONTATO               VARCHAR(    20),
                           TELEFONES             VARCHAR(    30),
                           FAX                   CHAR(    15),
                           EMAIL                 VARCHAR(    50),
                           COD_EMP               INTEGER NOT NULL,
                           SERIE                 CHAR(     3),
                           COD_CFOP              CHAR(     5),
                           COD_USUARIO           INTEGER NOT NULL,
                           OBSERVACOES           VARCHAR(  8000),
                           COMPLEMENTO           CHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           INSCRICAO_MUNICIPAL   VARCHAR(    15),
                           NOME_FANTASIA         VARCHAR(    50),
                           NUMERO                VARCHAR(     6),
                           COD_CONTA             VARCHAR(     7),
                           COD_CCUSTO            VARCHAR(     7),
                           ESTADO                CHAR(     2) NOT NULL,
                           ATIVO                 CHAR(     1),
                           CONSTRAINT PK_F_FORNECEDOR PRIMARY KEY (COD_FORNECEDOR, COD_EMP)
);

CREATE TABLE F_INVENTARIO
(
                           COD_EMP               INTEGER NOT NULL,
                           ANO                   INTEGER NOT NULL,
                           COD_PROD              VARCHAR(    14) NOT NULL,
                           QTD_ANT               DOUBLE PRECISION,
                           QTD_ENT               DOUBLE PRECISION,
                           QTD_SAI               DOUBLE PRECISION,
                           QTD_ATU               DOUBLE PRECISION,
                           VALOR                 DOUBLE PRECISION,
                           OBS                   VARCHAR(    20),
                           DP                    VARCHAR(     2),
                           COD_USUARIO           INTEGER,
                           COD_POSSE             CHAR(     1),
                           CONSTRAINT PK_F_INVENTARIO PRIMARY KEY (COD_EMP, ANO, COD_PROD)
);

CREATE TABLE F_NATU
(
                           COD_NATU              INTEGER NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(   100),
                           CFOP                  VARCHAR(   100),
                           CONSTRAINT PK_F_NATU PRIMARY KEY (COD_NATU, COD_EMP)
);

CREATE TABLE F_PRODUTO
(
                           COD_PRODUTO           CHAR(    14) NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(   530),
                           UNIDADE               VARCHAR(     6),
                           CL_FISC               VARCHAR(    10),
                           COD_NCM               VARCHAR(     8),
                           COD_SITU              VARCHAR(     3),
                           AL_ICMS               SMALLINT,
                           AL_IPI                SMALLINT,
                           AL_RED_BC             DOUBLE PRECISION,
                           BCICMS_ST             DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           VALOR                 DOUBLE PRECISION,
                           CONSTRAINT PK_F_PRODUTO PRIMARY KEY (COD_PRODUTO, COD_EMP)
);

CREATE TABLE F_RAP
(
                           DEB                   DOUBLE PRECISION,
                           TOTALD                DOUBLE PRECISION,
                           CRED                  DOUBLE PRECISION,
                           SCPA                  DOUBLE PRECISION,
                           TOTALC                DOUBLE PRECISION,
                           SDEV                  DOUBLE PRECISION,
                           IREC                  DOUBLE PRECISION,
                           SCRED                 DOUBLE PRECISION,
                           EVC                   DOUBLE PRECISION,
                           EBC                   DOUBLE PRECISION,
                           EI                    DOUBLE PRECISION,
                           EO                    DOUBLE PRECISION,
                           SVC                   DOUBLE PRECISION,
                           SBC                   DOUBLE PRECISION,
                           SI                    DOUBLE PRECISION,
                           SO                    DOUBLE PRECISION,
                           PAGINAS               SMALLINT,
                           PAGINAE               SMALLINT,
                           EST                   DOUBLE PRECISION,
                           COME                  DOUBLE PRECISION,
                           PAGA                  SMALLINT,
                           PAGI                  SMALLINT,
                           COMS                  DOUBLE PRECISION,
                           COMV                  DOUBLE PRECISION,
                           COMP                  DOUBLE PRECISION,
                           SDEVI                 DOUBLE PRECISION,
                           SCREDI                DOUBLE PRECISION,
                           TOTALDI               DOUBLE PRECISION,
                           TOTALCI               DOUBLE PRECISION,
                           SCPAI                 DOUBLE PRECISION,
                           EBCIPI                DOUBLE PRECISION,
                           CREDIPI               DOUBLE PRECISION,
                           EIIPI                 DOUBLE PRECISION,
                           EOIPI                 DOUBLE PRECISION,
                           SBCIPI                DOUBLE PRECISION,
                           DEBIPI                DOUBLE PRECISION,
                           SIIPI                 DOUBLE PRECISION,
                           SOIPI                 DOUBLE PRECISION,
                           OCREDI                DOUBLE PRECISION,
                           EDEBI                 DOUBLE PRECISION,
                           ODEBI                 DOUBLE PRECISION,
                           ECREDI                DOUBLE PRECISION,
                           RESS                  DOUBLE PRECISION,
                           TOCI                  VARCHAR(    20),
                           TEDI                  VARCHAR(    17),
                           TODI                  VARCHAR(    21),
                           TECI                  VARCHAR(    16),
                           TRESS                 VARCHAR(    21),
                           EEXT                  DOUBLE PRECISION,
                           SEXT                  DOUBLE PRECISION,
                           COD_EMP               INTEGER NOT NULL,
                           COD_USUARIO           INTEGER,
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP NOT NULL,
                           FATOR                 DOUBLE PRECISION,
                           DEBITO_DOD1           VARCHAR(    42),
                           DEBITO_DOD2           VARCHAR(    42),
                           DEBITO_DOD3           VARCHAR(    42),
                           DEBITO_VOD1           DOUBLE PRECISION,
                           DEBITO_VOD2           DOUBLE PRECISION,
                           DEBITO_VOD3           DOUBLE PRECISION,
                           DEBITO_DEC1           VARCHAR(    42),
                           DEBITO_DEC2           VARCHAR(    42),
                           DEBITO_DEC3           VARCHAR(    42),
                           DEBITO_VEC1           DOUBLE PRECISION,
                           DEBITO_VEC2           DOUBLE PRECISION,
                           DEBITO_VEC3           DOUBLE PRECISION,
                           CREDITO_DOC1          VARCHAR(    43),
                           CREDITO_DOC2          VARCHAR(    42),
                           CREDITO_DOC3          VARCHAR(    42),
                           CREDITO_VOC1          DOUBLE PRECISION,
                           CREDITO_VOC2          DOUBLE PRECISION,
                           CREDITO_VOC3          DOUBLE PRECISION,
                           CREDITO_DED1          VARCHAR(    42),
                           CREDITO_DED2          VARCHAR(    42),
                           CREDITO_DED3          VARCHAR(    42),
                           CREDITO_VED1          DOUBLE PRECISION,
                           CREDITO_VED2          DOUBLE PRECISION,
                           CREDITO_VED3          DOUBLE PRECISION,
                           SALDO_DDED1           VARCHAR(    42),
                           SALDO_DDED2           VARCHAR(    42),
                           SALDO_DDED3           VARCHAR(    42),
                           SALDO_VDED1           DOUBLE PRECISION,
                           SALDO_VDED2           DOUBLE PRECISION,
                           SALDO_VDED3           DOUBLE PRECISION,
                           OBS1                  VARCHAR(    72),
                           OBS2                  VARCHAR(    72),
                           OBS3                  VARCHAR(    72),
                           TOTALCA               DOUBLE PRECISION,
                           OBS4                  VARCHAR(    72),
                           CONSTRAINT PK_F_RAP PRIMARY KEY (COD_EMP, PERIODOI, PERIODOF)
);

CREATE TABLE F_SAIDA
(
                           COD_EMP               INTEGER NOT NULL,
                           ENF                   CHAR(     4) NOT NULL,
                           SNF                   CHAR(     3) NOT NULL,
                           NNF                   VARCHAR(     9) NOT NULL,
                           COD_CLI               INTEGER,
                           DATAS                 TIMESTAMP NOT NULL,
                           CF                    CHAR(     4),
                           VALORC                DOUBLE PRECISION,
                           OBS                   CHAR(    18),
                           BCIPI                 DOUBLE PRECISION,
                           IDIPI                 DOUBLE PRECISION,
                           ISIPI                 DOUBLE PRECISION,
                           OUIPI                 DOUBLE PRECISION,
                           CNPJ_RD               CHAR(    14),
                           IE_RD                 CHAR(    14),
                           TV                    CHAR(     1),
                           FJ                    CHAR(     1),
                           CIF_FOB               CHAR(     1),
                           ORDEMINI              CHAR(     6),
                           ORDEMFIM              CHAR(     6),
                           GTI                   DOUBLE PRECISION,
                           GTF                   DOUBLE PRECISION,
                           DATAE_AC              TIMESTAMP,
                           ENF_AC                CHAR(     4),
                           SNF_AC                CHAR(     3),
                           SSNF_AC               CHAR(     2),
                           VALORC_AC             DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           ID_SAIDA              INTEGER NOT NULL,
                           SSNF                  CHAR(     2),
                           BCIMP                 DOUBLE PRECISION,
                           UF                    CHAR(     2),
                           CRO                   VARCHAR(     3),
                           UF_RD                 VARCHAR(     2),
                           COD_IR                VARCHAR(     5),
                           COD_IRA               VARCHAR(     5),
                           COD_HIST              VARCHAR(     3),
                           COD_CCUSTO            VARCHAR(     7),
                           CHAVE                 VARCHAR(    44),
                           COD_NATU              INTEGER,
                           NNF_AC                VARCHAR(     9),
                           NNFF                  VARCHAR(     9),
                           CONSTRAINT PK_F_SAIDA PRIMARY KEY (ID_SAIDA)
);

CREATE TABLE F_SAIDA_FATU
(
                           COD_EMP               INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           DUP                   CHAR(     8),
                           VALOR                 DOUBLE PRECISION,
                           DATAV                 TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           ID_SAIDA              INTEGER,
                           CONSTRAINT PK_F_SAIDA_FATU PRIMARY KEY (ID)
);

CREATE TABLE F_SAIDA_PRODUTOS
(
                           ITEM                  DOUBLE PRECISION,
                           COD_PRODUTO           CHAR(    14),
                           QTD                   DOUBLE PRECISION,
                           VALOR                 DOUBLE PRECISION,
                           DESCONTO              DOUBLE PRECISION,
                           BCICMS                DOUBLE PRECISION,
                           BCICMSR               DOUBLE PRECISION,
                           VALORIPI              DOUBLE PRECISION,
                           ID_SAIDA              INTEGER,
                           ID                    INTEGER NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           AL_ICMS               DOUBLE PRECISION,
                           COD_CFOP              VARCHAR(     5),
                           FRETE                 DOUBLE PRECISION,
                           OUTRAS                DOUBLE PRECISION,
                           SITR                  VARCHAR(     4),
                           CONSTRAINT PK_F_SAIDA_PRODUTOS PRIMARY KEY (ID)
);

CREATE TABLE F_SAIDA_SITR
(
                           COD_EMP               INTEGER NOT NULL,
                           ID_SAIDA              INTEGER,
                           ID                    INTEGER NOT NULL,
                           ST                    CHAR(     4),
                           CF                    CHAR(     5),
                           VAP                   DOUBLE PRECISION,
                           AL                    DOUBLE PRECISION,
                           ICM                   DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_F_SAIDA_SITR PRIMARY KEY (ID)
);

CREATE TABLE X_CAP
(
                           COD_CONTA             VARCHAR(     7) NOT NULL,
                           DESCRICAO             VARCHAR(    30),
                           COD_USUARIO           INTEGER,
                           COD_IMP_NOTA          CHAR(    24),
                           REDUZ                 VARCHAR(     4),
                           COD_EMP               INTEGER NOT NULL,
                           ID_CAP                INTEGER NOT NULL,
                           CONTAP_IMP            VARCHAR(    20),
                           CONTAV_IMP            VARCHAR(    20),
                           TITULOP_IMP           VARCHAR(    40),
                           TITULOV_IMP           VARCHAR(    40),
                           CONSTRAINT PK_X_CAP PRIMARY KEY (COD_CONTA, COD_EMP)
);

CREATE TABLE X_CAX
(
                           COD_EMP               INTEGER NOT NULL,
                           ANO                   INTEGER NOT NULL,
                           COD_CONTA             VARCHAR(     7) NOT NULL,
                           S_ANT_01              DOUBLE PRECISION,
                           V_DEB_01              DOUBLE PRECISION,
                           V_CRE_01              DOUBLE PRECISION,
                           S_ATU_01              DOUBLE PRECISION,
                           S_ANT_02              DOUBLE PRECISION,
                           V_DEB_02              DOUBLE PRECISION,
                           V_CRE_02              DOUBLE PRECISION,
                           S_ATU_02              DOUBLE PRECISION,
                           S_ANT_03              DOUBLE PRECISION,
                           V_DEB_03              DOUBLE PRECISION,
                           V_CRE_03              DOUBLE PRECISION,
                           S_ATU_03              DOUBLE PRECISION,
                           S_ANT_04              DOUBLE PRECISION,
                           V_DEB_04              DOUBLE PRECISION,
                           V_CRE_04              DOUBLE PRECISION,
                           S_ATU_04              DOUBLE PRECISION,
                           S_ANT_05              DOUBLE PRECISION,
                           V_DEB_05              DOUBLE PRECISION,
                           V_CRE_05              DOUBLE PRECISION,
                           S_ATU_05              DOUBLE PRECISION,
                           S_ANT_06              DOUBLE PRECISION,
                           V_DEB_06              DOUBLE PRECISION,
                           V_CRE_06              DOUBLE PRECISION,
                           S_ATU_06              DOUBLE PRECISION,
                           S_ANT_07              DOUBLE PRECISION,
                           V_DEB_07              DOUBLE PRECISION,
                           V_CRE_07              DOUBLE PRECISION,
                           S_ATU_07              DOUBLE PRECISION,
                           S_ANT_08              DOUBLE PRECISION,
                           V_DEB_08              DOUBLE PRECISION,
                           V_CRE_08              DOUBLE PRECISION,
                           S_ATU_08              DOUBLE PRECISION,
                           S_ANT_09              DOUBLE PRECISION,
                           V_DEB_09              DOUBLE PRECISION,
                           V_CRE_09              DOUBLE PRECISION,
                           S_ATU_09              DOUBLE PRECISION,
                           S_ANT_10              DOUBLE PRECISION,
                           V_DEB_10              DOUBLE PRECISION,
                           V_CRE_10              DOUBLE PRECISION,
                           S_ATU_10              DOUBLE PRECISION,
                           S_ANT_11              DOUBLE PRECISION,
                           V_DEB_11              DOUBLE PRECISION,
                           V_CRE_11              DOUBLE PRECISION,
                           S_ATU_11              DOUBLE PRECISION,
                           S_ANT_12              DOUBLE PRECISION,
                           V_DEB_12              DOUBLE PRECISION,
                           V_CRE_12              DOUBLE PRECISION,
                           S_ATU_12              DOUBLE PRECISION,
                           ID_CAP                INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           PS_ANT_01             DOUBLE PRECISION,
                           PV_DEB_01             DOUBLE PRECISION,
                           PV_CRE_01             DOUBLE PRECISION,
                           PS_ATU_01             DOUBLE PRECISION,
                           PS_ANT_02             DOUBLE PRECISION,
                           PV_DEB_02             DOUBLE PRECISION,
                           PV_CRE_02             DOUBLE PRECISION,
                           PS_ATU_02             DOUBLE PRECISION,
                           PS_ANT_03             DOUBLE PRECISION,
                           PV_DEB_03             DOUBLE PRECISION,
                           PV_CRE_03             DOUBLE PRECISION,
                           PS_ATU_03             DOUBLE PRECISION,
                           PS_ANT_04             DOUBLE PRECISION,
                           PV_DEB_04             DOUBLE PRECISION,
                           PV_CRE_04             DOUBLE PRECISION,
                           PS_ATU_04             DOUBLE PRECISION,
                           PS_ANT_05             DOUBLE PRECISION,
                           PV_DEB_05             DOUBLE PRECISION,
                           PV_CRE_05             DOUBLE PRECISION,
                           PS_ATU_05             DOUBLE PRECISION,
                           PS_ANT_06             DOUBLE PRECISION,
                           PV_DEB_06             DOUBLE PRECISION,
                           PV_CRE_06             DOUBLE PRECISION,
                           PS_ATU_06             DOUBLE PRECISION,
                           PS_ANT_07             DOUBLE PRECISION,
                           PV_DEB_07             DOUBLE PRECISION,
                           PV_CRE_07             DOUBLE PRECISION,
                           PS_ATU_07             DOUBLE PRECISION,
                           PS_ANT_08             DOUBLE PRECISION,
                           PV_DEB_08             DOUBLE PRECISION,
                           PV_CRE_08             DOUBLE PRECISION,
                           PS_ATU_08             DOUBLE PRECISION,
                           PS_ANT_09             DOUBLE PRECISION,
                           PV_DEB_09             DOUBLE PRECISION,
                           PV_CRE_09             DOUBLE PRECISION,
                           PS_ATU_09             DOUBLE PRECISION,
                           PS_ANT_10             DOUBLE PRECISION,
                           PV_DEB_10             DOUBLE PRECISION,
                           PV_CRE_10             DOUBLE PRECISION,
                           PS_ATU_10             DOUBLE PRECISION,
                           PS_ANT_11             DOUBLE PRECISION,
                           PV_DEB_11             DOUBLE PRECISION,
                           PV_CRE_11             DOUBLE PRECISION,
                           PS_ATU_11             DOUBLE PRECISION,
                           PS_ANT_12             DOUBLE PRECISION,
                           PV_DEB_12             DOUBLE PRECISION,
                           PV_CRE_12             DOUBLE PRECISION,
                           PS_ATU_12             DOUBLE PRECISION,
                           RS_ANT_01             DOUBLE PRECISION,
                           RV_DEB_01             DOUBLE PRECISION,
                           RV_CRE_01             DOUBLE PRECISION,
                           RS_ATU_01             DOUBLE PRECISION,
                           RS_ANT_02             DOUBLE PRECISION,
                           RV_DEB_02             DOUBLE PRECISION,
                           RV_CRE_02             DOUBLE PRECISION,
                           RS_ATU_02             DOUBLE PRECISION,
                           RS_ANT_03             DOUBLE PRECISION,
                           RV_DEB_03             DOUBLE PRECISION,
                           RV_CRE_03             DOUBLE PRECISION,
                           RS_ATU_03             DOUBLE PRECISION,
                           RS_ANT_04             DOUBLE PRECISION,
                           RV_DEB_04             DOUBLE PRECISION,
                           RV_CRE_04             DOUBLE PRECISION,
                           RS_ATU_04             DOUBLE PRECISION,
                           RS_ANT_05             DOUBLE PRECISION,
                           RV_DEB_05             DOUBLE PRECISION,
                           RV_CRE_05             DOUBLE PRECISION,
                           RS_ATU_05             DOUBLE PRECISION,
                           RS_ANT_06             DOUBLE PRECISION,
                           RV_DEB_06             DOUBLE PRECISION,
                           RV_CRE_06             DOUBLE PRECISION,
                           RS_ATU_06             DOUBLE PRECISION,
                           RS_ANT_07             DOUBLE PRECISION,
                           RV_DEB_07             DOUBLE PRECISION,
                           RV_CRE_07             DOUBLE PRECISION,
                           RS_ATU_07             DOUBLE PRECISION,
                           RS_ANT_08             DOUBLE PRECISION,
                           RV_DEB_08             DOUBLE PRECISION,
                           RV_CRE_08             DOUBLE PRECISION,
                           RS_ATU_08             DOUBLE PRECISION,
                           RS_ANT_09             DOUBLE PRECISION,
                           RV_DEB_09             DOUBLE PRECISION,
                           RV_CRE_09             DOUBLE PRECISION,
                           RS_ATU_09             DOUBLE PRECISION,
                           RS_ANT_10             DOUBLE PRECISION,
                           RV_DEB_10             DOUBLE PRECISION,
                           RV_CRE_10             DOUBLE PRECISION,
                           RS_ATU_10             DOUBLE PRECISION,
                           RS_ANT_11             DOUBLE PRECISION,
                           RV_DEB_11             DOUBLE PRECISION,
                           RV_CRE_11             DOUBLE PRECISION,
                           RS_ATU_11             DOUBLE PRECISION,
                           RS_ANT_12             DOUBLE PRECISION,
                           RV_DEB_12             DOUBLE PRECISION,
                           RV_CRE_12             DOUBLE PRECISION,
                           RS_ATU_12             DOUBLE PRECISION,
                           CONSTRAINT PK_X_CAX PRIMARY KEY (ID)
);

CREATE TABLE X_CHI
(
                           COD_HIST              VARCHAR(     3) NOT NULL,
                           HISTORICO             VARCHAR(    30),
                           RP                    VARCHAR(     1),
                           COD_CONTA             VARCHAR(     7),
                           COD_USUARIO           INTEGER,
                           COD_EMP               INTEGER NOT NULL,
                           COD_LOTE              VARCHAR(     3) NOT NULL,
                           DESCRICAO             VARCHAR(   100),
                           CONSTRAINT PK_X_CHI PRIMARY KEY (COD_HIST, COD_EMP, COD_LOTE)
);

CREATE TABLE X_CHI_CFOP
(
                           COD_EMP               INTEGER NOT NULL,
                           CFOP                  VARCHAR(     5) NOT NULL,
                           COD_HIST              VARCHAR(     3) NOT NULL,
                           COD_USUARIO           INTEGER,
                           COD_LOTE              VARCHAR(     3) NOT NULL,
                           CONSTRAINT PK_X_CHI_CFOP PRIMARY KEY (COD_EMP, CFOP, COD_HIST, COD_LOTE)
);

CREATE TABLE X_CON
(
                           COD_BANCO             CHAR(     3) NOT NULL,
                           DV_BANCO              CHAR(     1),
                           NOMEAGENCIA           VARCHAR(    20),
                           DV_CONTA              CHAR(     1),
                           ESPECIEDOCUMENTO      VARCHAR(     8),
                           ACEITE                VARCHAR(     4),
                           ESPECIE_MOEDA         CHAR(     4),
                           CAMPOLIVRE            VARCHAR(    20),
                           CODIGOCEDENTE         VARCHAR(    10),
                           COD_USUARIO           INTEGER,
                           COD_EMP               INTEGER NOT NULL,
                           S_ANT_01              DOUBLE PRECISION,
                           V_DEB_01              DOUBLE PRECISION,
                           V_CRE_01              DOUBLE PRECISION,
                           S_ATU_01              DOUBLE PRECISION,
                           S_ANT_02              DOUBLE PRECISION,
                           V_DEB_02              DOUBLE PRECISION,
                           V_CRE_02              DOUBLE PRECISION,
                           S_ATU_02              DOUBLE PRECISION,
                           S_ANT_03              DOUBLE PRECISION,
                           V_DEB_03              DOUBLE PRECISION,
                           V_CRE_03              DOUBLE PRECISION,
                           S_ATU_03              DOUBLE PRECISION,
                           S_ANT_04              DOUBLE PRECISION,
                           V_DEB_04              DOUBLE PRECISION,
                           V_CRE_04              DOUBLE PRECISION,
                           S_ATU_04              DOUBLE PRECISION,
                           S_ANT_05              DOUBLE PRECISION,
                           V_DEB_05              DOUBLE PRECISION,
                           V_CRE_05              DOUBLE PRECISION,
                           S_ATU_05              DOUBLE PRECISION,
                           S_ANT_06              DOUBLE PRECISION,
                           V_DEB_06              DOUBLE PRECISION,
                           V_CRE_06              DOUBLE PRECISION,
                           S_ATU_06              DOUBLE PRECISION,
                           S_ANT_07              DOUBLE PRECISION,
                           V_DEB_07              DOUBLE PRECISION,
                           V_CRE_07              DOUBLE PRECISION,
                           S_ATU_07              DOUBLE PRECISION,
                           S_ANT_08              DOUBLE PRECISION,
                           V_DEB_08              DOUBLE PRECISION,
                           V_CRE_08              DOUBLE PRECISION,
                           S_ATU_08              DOUBLE PRECISION,
                           S_ANT_09              DOUBLE PRECISION,
                           V_DEB_09              DOUBLE PRECISION,
                           V_CRE_09              DOUBLE PRECISION,
                           S_ATU_09              DOUBLE PRECISION,
                           S_ANT_10              DOUBLE PRECISION,
                           V_DEB_10              DOUBLE PRECISION,
                           V_CRE_10              DOUBLE PRECISION,
                           S_ATU_10              DOUBLE PRECISION,
                           S_ANT_11              DOUBLE PRECISION,
                           V_DEB_11              DOUBLE PRECISION,
                           V_CRE_11              DOUBLE PRECISION,
                           S_ATU_11              DOUBLE PRECISION,
                           S_ANT_12              DOUBLE PRECISION,
                           V_DEB_12              DOUBLE PRECISION,
                           V_CRE_12              DOUBLE PRECISION,
                           S_ATU_12              DOUBLE PRECISION,
                           PS_ANT_01             DOUBLE PRECISION,
                           PV_DEB_01             DOUBLE PRECISION,
                           PV_CRE_01             DOUBLE PRECISION,
                           PS_ATU_01             DOUBLE PRECISION,
                           PS_ANT_02             DOUBLE PRECISION,
                           PV_DEB_02             DOUBLE PRECISION,
                           PV_CRE_02             DOUBLE PRECISION,
                           PS_ATU_02             DOUBLE PRECISION,
                           PS_ANT_03             DOUBLE PRECISION,
                           PV_DEB_03             DOUBLE PRECISION,
                           PV_CRE_03             DOUBLE PRECISION,
                           PS_ATU_03             DOUBLE PRECISION,
                           PS_ANT_04             DOUBLE PRECISION,
                           PV_DEB_04             DOUBLE PRECISION,
                           PV_CRE_04             DOUBLE PRECISION,
                           PS_ATU_04             DOUBLE PRECISION,
                           PS_ANT_05             DOUBLE PRECISION,
                           PV_DEB_05             DOUBLE PRECISION,
                           PV_CRE_05             DOUBLE PRECISION,
                           PS_ATU_05             DOUBLE PRECISION,
                           PS_ANT_06             DOUBLE PRECISION,
                           PV_DEB_06             DOUBLE PRECISION,
                           PV_CRE_06             DOUBLE PRECISION,
                           PS_ATU_06             DOUBLE PRECISION,
                           PS_ANT_07             DOUBLE PRECISION,
                           PV_DEB_07             DOUBLE PRECISION,
                           PV_CRE_07             DOUBLE PRECISION,
                           PS_ATU_07             DOUBLE PRECISION,
                           PS_ANT_08             DOUBLE PRECISION,
                           PV_DEB_08             DOUBLE PRECISION,
                           PV_CRE_08             DOUBLE PRECISION,
                           PS_ATU_08             DOUBLE PRECISION,
                           PS_ANT_09             DOUBLE PRECISION,
                           PV_DEB_09             DOUBLE PRECISION,
                           PV_CRE_09             DOUBLE PRECISION,
                           PS_ATU_09             DOUBLE PRECISION,
                           PS_ANT_10             DOUBLE PRECISION,
                           PV_DEB_10             DOUBLE PRECISION,
                           PV_CRE_10             DOUBLE PRECISION,
                           PS_ATU_10             DOUBLE PRECISION,
                           PS_ANT_11             DOUBLE PRECISION,
                           PV_DEB_11             DOUBLE PRECISION,
                           PV_CRE_11             DOUBLE PRECISION,
                           PS_ATU_11             DOUBLE PRECISION,
                           PS_ANT_12             DOUBLE PRECISION,
                           PV_DEB_12             DOUBLE PRECISION,
                           PV_CRE_12             DOUBLE PRECISION,
                           PS_ATU_12             DOUBLE PRECISION,
                           RS_ANT_01             DOUBLE PRECISION,
                           RV_DEB_01             DOUBLE PRECISION,
                           RV_CRE_01             DOUBLE PRECISION,
                           RS_ATU_01             DOUBLE PRECISION,
                           RS_ANT_02             DOUBLE PRECISION,
                           RV_DEB_02             DOUBLE PRECISION,
                           RV_CRE_02             DOUBLE PRECISION,
                           RS_ATU_02             DOUBLE PRECISION,
                           RS_ANT_03             DOUBLE PRECISION,
                           RV_DEB_03             DOUBLE PRECISION,
                           RV_CRE_03             DOUBLE PRECISION,
                           RS_ATU_03             DOUBLE PRECISION,
                           RS_ANT_04             DOUBLE PRECISION,
                           RV_DEB_04             DOUBLE PRECISION,
                           RV_CRE_04             DOUBLE PRECISION,
                           RS_ATU_04             DOUBLE PRECISION,
                           RS_ANT_05             DOUBLE PRECISION,
                           RV_DEB_05             DOUBLE PRECISION,
                           RV_CRE_05             DOUBLE PRECISION,
                           RS_ATU_05             DOUBLE PRECISION,
                           RS_ANT_06             DOUBLE PRECISION,
                           RV_DEB_06             DOUBLE PRECISION,
                           RV_CRE_06             DOUBLE PRECISION,
                           RS_ATU_06             DOUBLE PRECISION,
                           RS_ANT_07             DOUBLE PRECISION,
                           RV_DEB_07             DOUBLE PRECISION,
                           RV_CRE_07             DOUBLE PRECISION,
                           RS_ATU_07             DOUBLE PRECISION,
                           RS_ANT_08             DOUBLE PRECISION,
                           RV_DEB_08             DOUBLE PRECISION,
                           RV_CRE_08             DOUBLE PRECISION,
                           RS_ATU_08             DOUBLE PRECISION,
                           RS_ANT_09             DOUBLE PRECISION,
                           RV_DEB_09             DOUBLE PRECISION,
                           RV_CRE_09             DOUBLE PRECISION,
                           RS_ATU_09             DOUBLE PRECISION,
                           RS_ANT_10             DOUBLE PRECISION,
                           RV_DEB_10             DOUBLE PRECISION,
                           RV_CRE_10             DOUBLE PRECISION,
                           RS_ATU_10             DOUBLE PRECISION,
                           RS_ANT_11             DOUBLE PRECISION,
                           RV_DEB_11             DOUBLE PRECISION,
                           RV_CRE_11             DOUBLE PRECISION,
                           RS_ATU_11             DOUBLE PRECISION,
                           RS_ANT_12             DOUBLE PRECISION,
                           RV_DEB_12             DOUBLE PRECISION,
                           RV_CRE_12             DOUBLE PRECISION,
                           RS_ATU_12             DOUBLE PRECISION,
                           NUM_CONTA             CHAR(    11) NOT NULL,
                           NUM_AGENCIA           CHAR(     4) NOT NULL,
                           CODIGOCARTEIRA        VARCHAR(     7),
                           OPERACAO              VARCHAR(     3),
                           COD_CEDENTE           VARCHAR(     7),
                           CONTAP_IMP            VARCHAR(    20),
                           CONTAV_IMP            VARCHAR(    20),
                           TITULOP_IMP           VARCHAR(    40),
                           TITULOV_IMP           VARCHAR(    40),
                           COD_EMPRESA_BANCO     VARCHAR(    20),
                           CONSTRAINT PK_X_CON PRIMARY KEY (COD_BANCO, NUM_AGENCIA, NUM_CONTA, COD_EMP)
);

CREATE TABLE X_CPR
(
                           ID_CPR                INTEGER NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           EMISSAO               TIMESTAMP,
                           VENCIMENTO            TIMESTAMP,
                           CADASTRO              TIMESTAMP,
                           NUM_DOCUMENTO         CHAR(     8),
                           DESCONTOS             DOUBLE PRECISION,
                           DATA_PAGAMENTO        TIMESTAMP,
                           COD_USUARIO           INTEGER,
                           NUMAPT                VARCHAR(     7),
                           ACRESCIMOS            DOUBLE PRECISION,
                           COD_TIPO_LAN          CHAR(     1),
                           COD_CONTA             VARCHAR(     7),
                           COD_FORNECEDOR        INTEGER,
                           NOSSO_NUM             VARCHAR(    20),
                           HISTORICO             VARCHAR(   200),
                           LINHA_DIG             VARCHAR(   130),
                           ID_CAP                INTEGER,
                           VALOR                 DOUBLE PRECISION,
                           VALOR_PAGO            DOUBLE PRECISION,
                           COD_CLIENTE           INTEGER,
                           COD_CCUSTO            VARCHAR(     7),
                           CPF_CNPJ              VARCHAR(    20),
                           RAZAO_SOCIAL          VARCHAR(    50),
                           ENDERECO              VARCHAR(    40),
                           NUMERO                VARCHAR(     6),
                           COMPLEMENTO           CHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           ESTADO                CHAR(     2),
                           CEP                   CHAR(     9),
                           LOTE                  VARCHAR(     3),
                           COD_ESPECIE           INTEGER,
                           OBSREC                VARCHAR(    60),
                           DETALHE               VARCHAR(   800),
                           NUM_CONTA             VARCHAR(    11),
                           DATA_IMP              TIMESTAMP,
                           COD_BARRA             VARCHAR(   100),
                           CONSTRAINT PK_X_CPR PRIMARY KEY (ID_CPR)
);

CREATE TABLE M_APARTAMENTO
(
                           ID                    INTEGER NOT NULL,
                           NUMAPT                VARCHAR(     7),
                           METRAGEM              DOUBLE PRECISION,
                           COD_EMP               INTEGER NOT NULL,
                           COD_USUARIO           INTEGER,
                           CPF_CNPJ              VARCHAR(    18),
                           ENDERECO              VARCHAR(    50),
                           COMPLEMENTO           VARCHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           ESTADO                VARCHAR(     2),
                           CEP                   VARCHAR(     9),
                           RAZAO_SOCIAL          VARCHAR(    40),
                           NUMERO                VARCHAR(     6),
                           COD_FRACAO            CHAR(     1),
                           CONSTRAINT PK_M_APARTAMENTO PRIMARY KEY (ID)
);

CREATE TABLE M_FRACAOIDEAL
(
                           COD_EMP               INTEGER NOT NULL,
                           COD_FRACAO            CHAR(     1) NOT NULL,
                           DESCRICAO             VARCHAR(    10),
                           VALOR                 DOUBLE PRECISION,
                           PERC                  DOUBLE PRECISION,
                           QTD                   INTEGER,
                           CONSTRAINT PK_M_FRACAOIDEAL PRIMARY KEY (COD_EMP, COD_FRACAO)
);

CREATE TABLE M_GAS_MES
(
                           ID                    INTEGER NOT NULL,
                           DATAL                 TIMESTAMP NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           NUMAPT                VARCHAR(     7),
                           VALOR                 DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_M_GAS_MES PRIMARY KEY (ID, DATAL, COD_EMP)
);

CREATE TABLE M_ORCAMENTO
(
                           ID                    INTEGER NOT NULL,
                           DATAL                 TIMESTAMP NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           ITEM                  VARCHAR(     2),
                           DESCRICAO             VARCHAR(    16),
                           OPCAOC                CHAR(     1),
                           COD_USUARIO           INTEGER,
                           VALORT                DOUBLE PRECISION,
                           FIXO                  CHAR(     1),
                           COMPOEFR              CHAR(     1),
                           CONSTRAINT PK_M_ORCAMENTO PRIMARY KEY (ID, DATAL, COD_EMP)
);

CREATE TABLE M_ORCA_MES
(
                           ID                    INTEGER NOT NULL,
                           NUMAPT                VARCHAR(     7),
                           ITEM                  VARCHAR(     2),
                           DESCRICAO             VARCHAR(    16),
                           VALOR                 DOUBLE PRECISION,
                           COD_EMP               INTEGER NOT NULL,
                           DATAL                 TIMESTAMP NOT NULL,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_M_ORCA_MES PRIMARY KEY (ID, DATAL, COD_EMP)
);

CREATE TABLE M_RATEIO
(
                           COD_EMP               INTEGER NOT NULL,
                           COD_FRACAO            CHAR(     1) NOT NULL,
                           COD_RATEIO            CHAR(     1) NOT NULL,
                           DESCRICAO             VARCHAR(    50),
                           VALOR                 DOUBLE PRECISION,
                           CONSTRAINT PK_M_RATEIO PRIMARY KEY (COD_EMP, COD_FRACAO, COD_RATEIO)
);

CREATE TABLE C_CONC
(
                           DOC                   VARCHAR(     8) NOT NULL,
                           DATAV                 TIMESTAMP NOT NULL,
                           VALOR                 DOUBLE PRECISION NOT NULL,
                           N_CONTA               VARCHAR(    20),
                           ID_LANCA              INTEGER,
                           COD_EMP               INTEGER,
                           ID                    INTEGER NOT NULL,
                           CONSTRAINT PK_C_CONC PRIMARY KEY (ID)
);

CREATE TABLE C_DFC
(
                           ID                    INTEGER NOT NULL,
                           COD_EMP               INTEGER NOT NULL,
                           ID_GRUPO              INTEGER NOT NULL,
                           ID_ITEM               INTEGER,
                           TITULO                VARCHAR(   100),
                           N_CONTA               VARCHAR(    20),
                           METODO                CHAR(     1),
                           ID_SUB                INTEGER,
                           TITULO_CONTA          VARCHAR(    40),
                           CONSTRAINT PK_C_DFC PRIMARY KEY (ID, COD_EMP)
);

CREATE TABLE C_DR_CONTAS
(
                           COD_EMP               INTEGER NOT NULL,
                           CODEM                 VARCHAR(     3) NOT NULL,
                           R_CONTA               VARCHAR(    22) NOT NULL,
                           COD_USUARIO           INTEGER,
                           TITULO                VARCHAR(    40),
                           CONSTRAINT PK_C_DR_CONTAS PRIMARY KEY (COD_EMP, CODEM, R_CONTA)
);

CREATE TABLE C_DR_ITENS
(
                           COD_EMP               INTEGER NOT NULL,
                           CODEM                 VARCHAR(     3) NOT NULL,
                           TITULO                VARCHAR(    40),
                           BUSCA                 VARCHAR(     1),
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_C_DR_ITENS PRIMARY KEY (COD_EMP, CODEM)
);

CREATE TABLE C_HISTORICO
(
                           COD_EMP               INTEGER NOT NULL,
                           HISTORICO             VARCHAR(    40),
                           COD_USUARIO           INTEGER,
                           DESCRICAO             VARCHAR(   100),
                           CONTAD                VARCHAR(    22),
                           CONTAC                VARCHAR(    22),
                           COD_LOTE              VARCHAR(     3) NOT NULL,
                           COD_HIST              VARCHAR(     3) NOT NULL,
                           MLIQFOL               CHAR(     1),
                           CONTAR                VARCHAR(    20),
                           EXTRATO1              VARCHAR(    10),
                           EXTRATO2              VARCHAR(    10),
                           EXTRATO3              VARCHAR(    10),
                           EXTRATO4              VARCHAR(    10),
                           CONSTRAINT PK_C_HISTORICO PRIMARY KEY (COD_EMP, COD_HIST, COD_LOTE)
);

CREATE TABLE C_HISTORICO_CFOP
(
                           COD_EMP               INTEGER NOT NULL,
                           COD_USUARIO           INTEGER,
                           COD_HIST              CHAR(     3) NOT NULL,
                           CFOP                  VARCHAR(     5) NOT NULL,
                           COD_LOTE              VARCHAR(     3) NOT NULL,
                           CONSTRAINT PK_C_HISTORICO_CFOP PRIMARY KEY (COD_EMP, CFOP, COD_HIST, COD_LOTE)
);

CREATE TABLE C_HISTORICO_CODCH
(
                           COD_EMP               INTEGER NOT NULL,
                           CODCH                 VARCHAR(     3) NOT NULL,
                           COD_USUARIO           INTEGER,
                           COD_HIST              CHAR(     3) NOT NULL,
                           COD_LOTE              VARCHAR(     3) NOT NULL,
                           CONSTRAINT PK_C_HISTORICO_CODCH PRIMARY KEY (COD_EMP, CODCH, COD_HIST)
);

CREATE TABLE C_LANCAL
(
                           COD_EMP               INTEGER NOT NULL,
                           DATAL                 TIMESTAMP NOT NULL,
                           CONTA_LALUR_A         VARCHAR(     7),
                           CONTA_LALUR_B_DB      VARCHAR(     7),
                           CONTA_LALUR_B_CR      VARCHAR(     7),
                           N_LANCE               INTEGER,
                           HISTORICO             VARCHAR(   200),
                           VALOR                 DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           ID                    INTEGER NOT NULL,
                           CONSTRAINT PK_C_LANCAL PRIMARY KEY (ID)
);

CREATE TABLE C_LANCAMENTOS
(
                           COD_EMP               INTEGER NOT NULL,
                           DATAL                 TIMESTAMP NOT NULL,
                           N_CONTA               VARCHAR(    20) NOT NULL,
                           N_LANCE               INTEGER NOT NULL,
                           N_LANCEF              INTEGER,
                           CPARTI                VARCHAR(    20),
                           COD_USUARIO           INTEGER,
                           LOTED                 INTEGER,
                           LOTE                  VARCHAR(     3),
                           HISTORICO             VARCHAR(   200),
                           VR_DEBITO             DOUBLE PRECISION,
                           VR_CREDITO            DOUBLE PRECISION,
                           ID_PLANO              INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           TITULO                VARCHAR(    40),
                           COD_CCUSTO            VARCHAR(     7),
                           COD_FILIAIS           VARCHAR(     4),
                           N_DOC                 VARCHAR(    10),
                           CONSTRAINT PK_C_LANCAMENTOS PRIMARY KEY (ID)
);

CREATE TABLE C_MAPADEP
(
                           COD_EMP               INTEGER NOT NULL,
                           N_CONTA               VARCHAR(    20) NOT NULL,
                           COD_BEM               VARCHAR(    10) NOT NULL,
                           ANO                   INTEGER NOT NULL,
                           DP01                  DOUBLE PRECISION,
                           DP02                  DOUBLE PRECISION,
                           DP03                  DOUBLE PRECISION,
                           DP04                  DOUBLE PRECISION,
                           DP05                  DOUBLE PRECISION,
                           DP06                  DOUBLE PRECISION,
                           DP07                  DOUBLE PRECISION,
                           DP08                  DOUBLE PRECISION,
                           DP09                  DOUBLE PRECISION,
                           DP10                  DOUBLE PRECISION,
                           DP11                  DOUBLE PRECISION,
                           DP12                  DOUBLE PRECISION,
                           CM01                  DOUBLE PRECISION,
                           CM02                  DOUBLE PRECISION,
                           CM03                  DOUBLE PRECISION,
                           CM04                  DOUBLE PRECISION,
                           CM05                  DOUBLE PRECISION,
                           CM06                  DOUBLE PRECISION,
                           CM07                  DOUBLE PRECISION,
                           CM08                  DOUBLE PRECISION,
                           CM09                  DOUBLE PRECISION,
                           CM10                  DOUBLE PRECISION,
                           CM11                  DOUBLE PRECISION,
                           CM12                  DOUBLE PRECISION,
                           CONSTRAINT PK_C_MAPADEP PRIMARY KEY (COD_EMP, N_CONTA, COD_BEM, ANO)
);

CREATE TABLE C_PLANO
(
                           COD_EMP               INTEGER NOT NULL,
                           CONCIL                CHAR(     1),
                           SD_ANT                DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           GRAU                  INTEGER NOT NULL,
                           N_CONTA               CHAR(    20) NOT NULL,
                           ID_PLANO              INTEGER NOT NULL,
                           TITULO                VARCHAR(    40),
                           REDUZ                 VARCHAR(     8),
                           TAXADEP               DOUBLE PRECISION,
                           COD_CTA_REF           VARCHAR(    20),
                           CONSTRAINT PK_C_PLANO PRIMARY KEY (COD_EMP, N_CONTA)
);

CREATE TABLE C_PLANOAUX
(
                           COD_EMP               INTEGER NOT NULL,
                           ANO                   INTEGER NOT NULL,
                           S_ANT_01              DOUBLE PRECISION,
                           V_DEB_01              DOUBLE PRECISION,
                           V_CRE_01              DOUBLE PRECISION,
                           S_ATU_01              DOUBLE PRECISION,
                           S_ANT_02              DOUBLE PRECISION,
                           V_DEB_02              DOUBLE PRECISION,
                           V_CRE_02              DOUBLE PRECISION,
                           S_ATU_02              DOUBLE PRECISION,
                           S_ANT_03              DOUBLE PRECISION,
                           V_DEB_03              DOUBLE PRECISION,
                           V_CRE_03              DOUBLE PRECISION,
                           S_ATU_03              DOUBLE PRECISION,
                           S_ANT_04              DOUBLE PRECISION,
                           V_DEB_04              DOUBLE PRECISION,
                           V_CRE_04              DOUBLE PRECISION,
                           S_ATU_04              DOUBLE PRECISION,
                           S_ANT_05              DOUBLE PRECISION,
                           V_DEB_05              DOUBLE PRECISION,
                           V_CRE_05              DOUBLE PRECISION,
                           S_ATU_05              DOUBLE PRECISION,
                           S_ANT_06              DOUBLE PRECISION,
                           V_DEB_06              DOUBLE PRECISION,
                           V_CRE_06              DOUBLE PRECISION,
                           S_ATU_06              DOUBLE PRECISION,
                           S_ANT_07              DOUBLE PRECISION,
                           V_DEB_07              DOUBLE PRECISION,
                           V_CRE_07              DOUBLE PRECISION,
                           S_ATU_07              DOUBLE PRECISION,
                           S_ANT_08              DOUBLE PRECISION,
                           V_DEB_08              DOUBLE PRECISION,
                           V_CRE_08              DOUBLE PRECISION,
                           S_ATU_08              DOUBLE PRECISION,
                           S_ANT_09              DOUBLE PRECISION,
                           V_DEB_09              DOUBLE PRECISION,
                           V_CRE_09              DOUBLE PRECISION,
                           S_ATU_09              DOUBLE PRECISION,
                           S_ANT_10              DOUBLE PRECISION,
                           V_DEB_10              DOUBLE PRECISION,
                           V_CRE_10              DOUBLE PRECISION,
                           S_ATU_10              DOUBLE PRECISION,
                           S_ANT_11              DOUBLE PRECISION,
                           V_DEB_11              DOUBLE PRECISION,
                           V_CRE_11              DOUBLE PRECISION,
                           S_ATU_11              DOUBLE PRECISION,
                           S_ANT_12              DOUBLE PRECISION,
                           V_DEB_12              DOUBLE PRECISION,
                           V_CRE_12              DOUBLE PRECISION,
                           S_ATU_12              DOUBLE PRECISION,
                           N_CONTA               CHAR(    20) NOT NULL,
                           ID_PLANO              INTEGER NOT NULL,
                           ID                    INTEGER NOT NULL,
                           X_ANT_01              DOUBLE PRECISION,
                           X_DEB_01              DOUBLE PRECISION,
                           X_CRE_01              DOUBLE PRECISION,
                           X_ATU_01              DOUBLE PRECISION,
                           X_ANT_02              DOUBLE PRECISION,
                           X_DEB_02              DOUBLE PRECISION,
                           X_CRE_02              DOUBLE PRECISION,
                           X_ATU_02              DOUBLE PRECISION,
                           X_ANT_03              DOUBLE PRECISION,
                           X_DEB_03              DOUBLE PRECISION,
                           X_CRE_03              DOUBLE PRECISION,
                           X_ATU_03              DOUBLE PRECISION,
                           X_ANT_04              DOUBLE PRECISION,
                           X_DEB_04              DOUBLE PRECISION,
                           X_CRE_04              DOUBLE PRECISION,
                           X_ATU_04              DOUBLE PRECISION,
                           X_ANT_05              DOUBLE PRECISION,
                           X_DEB_05              DOUBLE PRECISION,
                           X_CRE_05              DOUBLE PRECISION,
                           X_ATU_05              DOUBLE PRECISION,
                           X_ANT_06              DOUBLE PRECISION,
                           X_DEB_06              DOUBLE PRECISION,
                           X_CRE_06              DOUBLE PRECISION,
                           X_ATU_06              DOUBLE PRECISION,
                           X_ANT_07              DOUBLE PRECISION,
                           X_DEB_07              DOUBLE PRECISION,
                           X_CRE_07              DOUBLE PRECISION,
                           X_ATU_07              DOUBLE PRECISION,
                           X_ANT_08              DOUBLE PRECISION,
                           X_DEB_08              DOUBLE PRECISION,
                           X_CRE_08              DOUBLE PRECISION,
                           X_ATU_08              DOUBLE PRECISION,
                           X_ANT_09              DOUBLE PRECISION,
                           X_DEB_09              DOUBLE PRECISION,
                           X_CRE_09              DOUBLE PRECISION,
                           X_ATU_09              DOUBLE PRECISION,
                           X_ANT_10              DOUBLE PRECISION,
                           X_DEB_10              DOUBLE PRECISION,
                           X_CRE_10              DOUBLE PRECISION,
                           X_ATU_10              DOUBLE PRECISION,
                           X_ANT_11              DOUBLE PRECISION,
                           X_DEB_11              DOUBLE PRECISION,
                           X_CRE_11              DOUBLE PRECISION,
                           X_ATU_11              DOUBLE PRECISION,
                           X_ANT_12              DOUBLE PRECISION,
                           X_DEB_12              DOUBLE PRECISION,
                           X_CRE_12              DOUBLE PRECISION,
                           X_ATU_12              DOUBLE PRECISION,
                           CONSTRAINT PK_C_PLANOAUX PRIMARY KEY (ID)
);

CREATE TABLE C_PLANOL
(
                           COD_EMP               INTEGER NOT NULL,
                           CONTA                 CHAR(     7) NOT NULL,
                           TITULO                VARCHAR(    60),
                           GRAU                  INTEGER NOT NULL,
                           SD_ANT                DOUBLE PRECISION,
                           COD_USUARIO           INTEGER,
                           CONSTRAINT PK_C_PLANOL PRIMARY KEY (COD_EMP, CONTA)
);

CREATE TABLE C_PLANO_REF
(
                           COD_CTA_REF           VARCHAR(    20) NOT NULL,
                           DT_INI_VAL            DATE,
                           DT_FIN_VAL            DATE,
                           TRIB                  CHAR(     1) NOT NULL,
                           DESCR_CTA_REF         VARCHAR(    80) NOT NULL,
                           CONSTRAINT PK_C_PLANO_REF PRIMARY KEY (TRIB, COD_CTA_REF, DESCR_CTA_REF)
);

CREATE TABLE T_AGENTE_CAUSADOR
(
                           COD_AGECAU            VARCHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_AGENTE_CAUSADOR PRIMARY KEY (COD_AGECAU)
);

CREATE TABLE T_AGENTE_SITUACAO
(
                           COD_AGESIT            VARCHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_AGENTE_SITUACAO PRIMARY KEY (COD_AGESIT)
);

CREATE TABLE T_AIDF
(
                           COD_AIDF              INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(    45),
                           ESPECIE               VARCHAR(     4),
                           SERIE                 VARCHAR(     3),
                           SUB_SERIE             CHAR(     2),
                           COD_MODELO            CHAR(     2),
                           TIPO_REGISTRO         CHAR(     2),
                           CONSTRAINT PK_T_AIDF PRIMARY KEY (COD_AIDF)
);

CREATE TABLE T_AL_SN
(
                           COD_SN                CHAR(     6) NOT NULL,
                           PERIODOF              DATE,
                           RI                    DOUBLE PRECISION,
                           RS                    DOUBLE PRECISION NOT NULL,
                           AL                    DOUBLE PRECISION,
                           AL_00_09              DOUBLE PRECISION,
                           AL_10_14              DOUBLE PRECISION,
                           AL_15_19              DOUBLE PRECISION,
                           AL_20_24              DOUBLE PRECISION,
                           AL_25_29              DOUBLE PRECISION,
                           AL_30_34              DOUBLE PRECISION,
                           AL_35_39              DOUBLE PRECISION,
                           AL_40_99              DOUBLE PRECISION,
                           PERIODOI              DATE NOT NULL,
                           PD                    DOUBLE PRECISION,
                           CONSTRAINT PK_T_AL_SN PRIMARY KEY (COD_SN, RS)
);

CREATE TABLE T_ATIV_SN
(
                           COD_SN                CHAR(     6) NOT NULL,
                           DESCRICAO             VARCHAR(   300) NOT NULL,
                           ANEXO                 VARCHAR(   300),
                           SECAO                 VARCHAR(   300),
                           TABELA                VARCHAR(   300),
                           CONSTRAINT PK_T_ATIV_SN PRIMARY KEY (COD_SN)
);

CREATE TABLE T_CAF
(
                           DESCRICAO             VARCHAR(    45),
                           CD_FGTS               VARCHAR(     2),
                           CD_CAGED              VARCHAR(     2),
                           CD_RAIS               VARCHAR(     2),
                           CODSAQUE              VARCHAR(     2),
                           COD_CAF               VARCHAR(     2) NOT NULL,
                           CDR_FGTS              VARCHAR(     2),
                           CD_FGTS2              VARCHAR(     3),
                           MOT_DESL              CHAR(     2),
                           CONSTRAINT PK_T_CAF PRIMARY KEY (COD_CAF)
);

CREATE TABLE T_CAT
(
                           COD_CAT               INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(   300),
                           COD_CAT_ANT           SMALLINT,
                           CONSTRAINT PK_T_CAT PRIMARY KEY (COD_CAT)
);

CREATE TABLE T_CBO
(
                           COD_CBO               CHAR(     7) NOT NULL,
                           DESCRICAO             VARCHAR(   200),
                           CONSTRAINT PK_T_CBO PRIMARY KEY (COD_CBO)
);

CREATE TABLE T_CDEPE
(
                           DESCRICAO             VARCHAR(   150),
                           COD_CDEPE             CHAR(     2) NOT NULL,
                           CONSTRAINT PK_T_CDEPE PRIMARY KEY (COD_CDEPE)
);

CREATE TABLE T_CFOP
(
                           COD_CFOP              VARCHAR(     5) NOT NULL,
                           DESCRICAO             VARCHAR(   200),
                           CODIMP                SMALLINT,
                           CONSTRAINT PK_T_CFOP PRIMARY KEY (COD_CFOP)
);

CREATE TABLE T_CNAE
(
                           GRISCO                DOUBLE PRECISION,
                           RAT                   DOUBLE PRECISION,
                           SIMPLES               CHAR(     1),
                           COD_CNAE              VARCHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   299) NOT NULL,
                           FPAS                  VARCHAR(     3),
                           CONSTRAINT PK_T_CNAE PRIMARY KEY (COD_CNAE)
);

CREATE TABLE T_CODA
(
                           COD_CODA              CHAR(     2) NOT NULL,
                           DESCRICAO             VARCHAR(   150),
                           CONSTRAINT PK_T_CODA PRIMARY KEY (COD_CODA)
);

CREATE TABLE T_CODIGO_ACIDENTE
(
                           COD_CODACI            CHAR(     6) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_CODIGO_ACIDENTE PRIMARY KEY (COD_CODACI)
);

CREATE TABLE T_CRDARF
(
                           COD_DARF              VARCHAR(     4) NOT NULL,
                           DESCRICAO             VARCHAR(    40),
                           DVC                   SMALLINT,
                           FJ                    VARCHAR(     1),
                           COD_TRIB              CHAR(     1),
                           AL_COM                DOUBLE PRECISION,
                           AL_SER                DOUBLE PRECISION,
                           CONSTRAINT PK_T_CRDARF PRIMARY KEY (COD_DARF)
);

CREATE TABLE T_CRFGTS
(
                           COD_RFGTS             CHAR(     3) NOT NULL,
                           DESCRICAO             VARCHAR(   300),
                           CONSTRAINT PK_T_CRFGTS PRIMARY KEY (COD_RFGTS)
);

CREATE TABLE T_CRICMS
(
                           COD_RICMS             VARCHAR(     5) NOT NULL,
                           DESCRICAO             VARCHAR(   300),
                           CONSTRAINT PK_T_CRICMS PRIMARY KEY (COD_RICMS)
);

CREATE TABLE T_CRINSS
(
                           COD_RINSS             CHAR(     4) NOT NULL,
                           DESCRICAO             VARCHAR(   300),
                           CONSTRAINT PK_T_CRINSS PRIMARY KEY (COD_RINSS)
);

CREATE TABLE T_FALTASI
(
                           FAI                   INTEGER NOT NULL,
                           FAS                   INTEGER NOT NULL,
                           DI1                   DOUBLE PRECISION,
                           DI2                   DOUBLE PRECISION,
                           DI3                   DOUBLE PRECISION,
                           DI4                   DOUBLE PRECISION,
                           DI5                   DOUBLE PRECISION,
                           DI6                   DOUBLE PRECISION,
                           DI7                   DOUBLE PRECISION,
                           DI8                   DOUBLE PRECISION,
                           DI9                   DOUBLE PRECISION,
                           DI10                  DOUBLE PRECISION,
                           DI11                  DOUBLE PRECISION,
                           DI12                  DOUBLE PRECISION,
                           DIAS                  INTEGER,
                           FP1                   DOUBLE PRECISION,
                           FP2                   DOUBLE PRECISION,
                           FP3                   DOUBLE PRECISION,
                           FP4                   DOUBLE PRECISION,
                           FP5                   DOUBLE PRECISION,
                           FP6                   DOUBLE PRECISION,
                           FP7                   DOUBLE PRECISION,
                           FP8                   DOUBLE PRECISION,
                           FP9                   DOUBLE PRECISION,
                           FP10                  DOUBLE PRECISION,
                           FP11                  DOUBLE PRECISION,
                           FP12                  DOUBLE PRECISION,
                           CONSTRAINT PK_T_FALTASI PRIMARY KEY (FAI, FAS)
);

CREATE TABLE T_FATORES_RISCO
(
                           COD_FATRIS            CHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_FATORES_RISCO PRIMARY KEY (COD_FATRIS)
);

CREATE TABLE T_FERIADO
(
                           DIA                   SMALLINT NOT NULL,
                           MES                   SMALLINT NOT NULL,
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           DESCRICAO             VARCHAR(    60),
                           CONSTRAINT PK_T_FERIADO PRIMARY KEY (DIA, MES, PERIODOI)
);

CREATE TABLE T_FPAS
(
                           COD_FPAS              VARCHAR(     3) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           PERC_EMP              DOUBLE PRECISION,
                           PERC_TERC             DOUBLE PRECISION,
                           COD_TERC              VARCHAR(     4),
                           CONSTRAINT PK_T_FPAS PRIMARY KEY (COD_FPAS)
);

CREATE TABLE T_GRCS
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           FAIXA                 SMALLINT NOT NULL,
                           RI                    DOUBLE PRECISION,
                           RS                    DOUBLE PRECISION,
                           AL                    DOUBLE PRECISION,
                           ADIC                  DOUBLE PRECISION,
                           CONSTRAINT PK_T_GRCS PRIMARY KEY (PERIODOI, FAIXA)
);

CREATE TABLE T_GRI
(
                           DESCRICAO             VARCHAR(    25),
                           COD_GRI               INTEGER NOT NULL,
                           CONSTRAINT PK_T_GRI PRIMARY KEY (COD_GRI)
);

CREATE TABLE T_ICMS
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           FAIXA                 SMALLINT NOT NULL,
                           RI                    DOUBLE PRECISION,
                           RS                    DOUBLE PRECISION,
                           AL                    DOUBLE PRECISION,
                           RECM                  DOUBLE PRECISION,
                           ICM_IPI               CHAR(     3) NOT NULL,
                           CONSTRAINT PK_T_ICMS PRIMARY KEY (PERIODOI, FAIXA)
);

CREATE TABLE T_INSS
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           FAIXA                 SMALLINT NOT NULL,
                           RI                    DOUBLE PRECISION,
                           RS                    DOUBLE PRECISION,
                           AL                    DOUBLE PRECISION,
                           CONSTRAINT PK_T_INSS PRIMARY KEY (PERIODOI, FAIXA)
);

CREATE TABLE T_INSTRIB
(
                           TIPO_TRIB             VARCHAR(     1) NOT NULL,
                           COD_IT                VARCHAR(     2) NOT NULL,
                           DESCRICAO             VARCHAR(   100),
                           CONSTRAINT PK_T_INSTRIB PRIMARY KEY (TIPO_TRIB, COD_IT)
);

CREATE TABLE T_IRRF
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           FAIXA                 SMALLINT NOT NULL,
                           RI                    DOUBLE PRECISION,
                           RS                    DOUBLE PRECISION,
                           AL                    DOUBLE PRECISION,
                           PD                    DOUBLE PRECISION,
                           PERIODOF              TIMESTAMP,
                           CONSTRAINT PK_T_IRRF PRIMARY KEY (PERIODOI, FAIXA)
);

CREATE TABLE T_IRRF_REDUCAO
(
                           PERIODOI              TIMESTAMP NOT NULL,
                           PERIODOF              TIMESTAMP,
                           RENDA_ISENTA          DOUBLE PRECISION,
                           REDUCAO_MAX           DOUBLE PRECISION,
                           RENDA_LIMITE          DOUBLE PRECISION,
                           PARCELA               DOUBLE PRECISION,
                           FATOR                 DOUBLE PRECISION,
                           CONSTRAINT PK_T_IRRF_REDUCAO PRIMARY KEY (PERIODOI)
);

CREATE TABLE T_LP
(
                           COD_LP                VARCHAR(     2) NOT NULL,
                           DESCRICAO             VARCHAR(    50),
                           ALBC                  DOUBLE PRECISION,
                           COD_DARF              VARCHAR(     4) NOT NULL,
                           ALBC_CSLL             DOUBLE PRECISION,
                           CONSTRAINT PK_T_LP PRIMARY KEY (COD_DARF, COD_LP)
);

CREATE TABLE T_MOTIVOS_AFAST
(
                           COD_MOTAFA            CHAR(     2) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_MOTIVOS_AFAST PRIMARY KEY (COD_MOTAFA)
);

CREATE TABLE T_MOTIVOS_DESL
(
                           COD_MOTDESL           CHAR(     2) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_MOTIVOS_DESL PRIMARY KEY (COD_MOTDESL)
);

CREATE TABLE T_MUNI
(
                           UF                    VARCHAR(     2) NOT NULL,
                           CIDADE                VARCHAR(    30) NOT NULL,
                           COD_MUNIE             VARCHAR(     5),
                           COD_MUNIR             VARCHAR(     7),
                           FM01                  CHAR(     1),
                           FM02                  CHAR(     1),
                           FM03                  CHAR(     1),
                           FM04                  CHAR(     1),
                           FM05                  CHAR(     1),
                           FM06                  CHAR(     1),
                           FM07                  CHAR(     1),
                           FM08                  CHAR(     1),
                           FM09                  CHAR(     1),
                           FM10                  CHAR(     1),
                           FM11                  CHAR(     1),
                           FM12                  CHAR(     1),
                           COD_MUNIP             VARCHAR(     5),
                           CONSTRAINT PK_T_MUNI PRIMARY KEY (UF, CIDADE)
);

CREATE TABLE T_NAC
(
                           DESCRICAO             VARCHAR(    20),
                           COD_NAC               CHAR(     2) NOT NULL,
                           CONSTRAINT PK_T_NAC PRIMARY KEY (COD_NAC)
);

CREATE TABLE T_NATUJ
(
                           COD_NATUJ             VARCHAR(     5) NOT NULL,
                           DESCRICAO             VARCHAR(   100),
                           CONSTRAINT PK_T_NATUJ PRIMARY KEY (COD_NATUJ)
);

CREATE TABLE T_NATUREZA_LESAO
(
                           COD_NATLES            VARCHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_NATUREZA_LESAO PRIMARY KEY (COD_NATLES)
);

CREATE TABLE T_OCOR
(
                           PERC                  DOUBLE PRECISION,
                           COD_OCOR              INTEGER NOT NULL,
                           DESCRICAO             VARCHAR(   130),
                           CONSTRAINT PK_T_OCOR PRIMARY KEY (COD_OCOR)
);

CREATE TABLE T_PARTE_CORPO
(
                           COD_PARCOR            VARCHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_PARTE_CORPO PRIMARY KEY (COD_PARCOR)
);

CREATE TABLE T_PROCED_DIAG
(
                           COD_PROCDIAG          CHAR(     4) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_PROCED_DIAG PRIMARY KEY (COD_PROCDIAG)
);

CREATE TABLE T_RACA
(
                           COD_RACA              CHAR(     1) NOT NULL,
                           DESCRICAO             VARCHAR(    15),
                           CONSTRAINT PK_T_RACA PRIMARY KEY (COD_RACA)
);

CREATE TABLE T_RUBRICA
(
                           RUBRICA_ESOCIAL       CHAR(     4) NOT NULL,
                           TITULO                VARCHAR(    70),
                           DESCRICAO             VARCHAR(   900),
                           CONSTRAINT PK_T_RUBRICA PRIMARY KEY (RUBRICA_ESOCIAL)
);

CREATE TABLE T_SERVICO
(
                           COD_SERV              VARCHAR(     5) NOT NULL,
                           DESCRICAO             VARCHAR(   600),
                           LOCAL_TOMADOR         CHAR(     1),
                           CONSTRAINT PK_T_SERVICO PRIMARY KEY (COD_SERV)
);

CREATE TABLE T_SIMPLES
(
                           CEMP                  VARCHAR(     2) NOT NULL,
                           RI                    DOUBLE PRECISION,
                           RS                    DOUBLE PRECISION NOT NULL,
                           COD_DARF              VARCHAR(     4) NOT NULL,
                           AL_COM                DOUBLE PRECISION,
                           AL_SER                DOUBLE PRECISION,
                           CONSTRAINT PK_T_SIMPLES PRIMARY KEY (COD_DARF, CEMP, RS)
);

CREATE TABLE T_SITR
(
                           COD_SITR              VARCHAR(     4) NOT NULL,
                           DESCRICAO             VARCHAR(    23),
                           OP                    VARCHAR(     2),
                           CFED                  VARCHAR(     5),
                           CFEF                  VARCHAR(     5),
                           CFSD                  VARCHAR(     5),
                           CFSF                  VARCHAR(     5),
                           CIED                  VARCHAR(     5),
                           CIEF                  VARCHAR(     5),
                           CISD                  VARCHAR(     5),
                           CISF                  VARCHAR(     5),
                           CONSTRAINT PK_T_SITR PRIMARY KEY (COD_SITR)
);

CREATE TABLE T_SITU
(
                           COD_SITU              CHAR(     3) NOT NULL,
                           DESCRICAO             VARCHAR(    50),
                           CONSTRAINT PK_T_SITU PRIMARY KEY (COD_SITU)
);

CREATE TABLE T_SITUACAO_GERADORA
(
                           COD_SITGER            VARCHAR(     9) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_SITUACAO_GERADORA PRIMARY KEY (COD_SITGER)
);

CREATE TABLE T_TAXADEP
(
                           DESCRICAO             VARCHAR(    35) NOT NULL,
                           TAXA                  DOUBLE PRECISION,
                           CONSTRAINT PK_T_TAXADEP PRIMARY KEY (DESCRICAO)
);

CREATE TABLE T_TIPOS_BENEPREV
(
                           COD_TIPBEN            VARCHAR(     4) NOT NULL,
                           DESCRICAO             VARCHAR(   999),
                           CONSTRAINT PK_T_TIPOS_BENEPREV PRIMARY KEY (COD_TIPBEN)
);

CREATE TABLE T_VINC
(
                           COD_VINC              VARCHAR(     2) NOT NULL,
                           DESCRICAO             VARCHAR(   150),
                           CONSTRAINT PK_T_VINC PRIMARY KEY (COD_VINC)
);

CREATE TABLE X_BOL
(
                           VENCIMENTO            DATE NOT NULL,
                           NUM_DOCUMENTO         VARCHAR(     8) NOT NULL,
                           NOSSO_NUM             VARCHAR(    20) NOT NULL,
                           LINHA_DIG             VARCHAR(   130),
                           COD_BANCO             CHAR(     3) NOT NULL,
                           DV_BANCO              CHAR(     1),
                           NUM_AGENCIA           CHAR(     4) NOT NULL,
                           NUM_CONTA             CHAR(    11) NOT NULL,
                           DV_CONTA              CHAR(     1),
                           CODIGOCARTEIRA        VARCHAR(     3),
                           ESPECIEDOCUMENTO      VARCHAR(     8),
                           ACEITE                VARCHAR(     4),
                           ESPECIE_MOEDA         CHAR(     4),
                           CAMPOLIVRE            VARCHAR(    20),
                           CODIGOCEDENTE         VARCHAR(    10),
                           EMISSAO               DATE,
                           VALOR                 DOUBLE PRECISION,
                           COMENT1               VARCHAR(    72),
                           COMENT2               VARCHAR(    72),
                           SACADO                VARCHAR(    52) NOT NULL,
                           CPF_CNPJ_SAC          VARCHAR(    20),
                           OBSREC                VARCHAR(    60),
                           RAZAO_SOCIAL          VARCHAR(    50) NOT NULL,
                           CPF_CNPJ              VARCHAR(    18),
                           ENDERECO              VARCHAR(    40),
                           NUMERO                VARCHAR(     6),
                           COMPLEMENTO           CHAR(    30),
                           BAIRRO                VARCHAR(    30),
                           CIDADE                VARCHAR(    30),
                           ESTADO                CHAR(     2),
                           CEP                   CHAR(     9),
                           TEXTO_BOLETO          BLOB SUB_TYPE 1,
                           LOCAL_PAG1            VARCHAR(    50),
                           LOCAL_PAG2            VARCHAR(    50),
                           ACRESCIMOS            DOUBLE PRECISION,
                           COD_BARRA             VARCHAR(   100),
                           ESTACAO               VARCHAR(    60),
                           ORDEM                 INTEGER
);

CREATE GENERATOR GEN_M_APARTAMENTO;

CREATE GENERATOR GEN_M_ORCA_MES;

CREATE GENERATOR GEN_C_PLANO;

CREATE GENERATOR GEN_C_PLANOAUX;

CREATE GENERATOR GEN_C_LANCA;

CREATE GENERATOR GEN_F_SAIDA;

CREATE GENERATOR GEN_F_ENTRADA_SITR;

CREATE GENERATOR GEN_F_ENTRADA_DUPL;

CREATE GENERATOR GEN_F_SAIDA_PRODUTOS;

CREATE GENERATOR GEN_F_ENTRADA_BEM;

CREATE GENERATOR GEN_F_ENTRADA;

CREATE GENERATOR GEN_F_SAIDA_FATU;

CREATE GENERATOR GEN_P_MOVIMENTACAO;

CREATE GENERATOR GEN_P_PROVENTOS;

CREATE GENERATOR GEN_O_SERVICO;

CREATE GENERATOR GEN_O_SERVICO_FATU;

CREATE GENERATOR GEN_F_ENTRADA_PRODUTOS;

CREATE GENERATOR GEN_X_CAP;

CREATE GENERATOR GEN_X_CAX;

CREATE GENERATOR GEN_O_AVULSO;

CREATE GENERATOR GEN_X_CPR;

CREATE GENERATOR GEN_F_SAIDA_SITR;

CREATE GENERATOR GEN_M_ORCAMENTO;

CREATE GENERATOR GEN_C_LANCAL;

CREATE GENERATOR GEN_C_CONC;

CREATE GENERATOR GEN_M_GAS_MES;

CREATE GENERATOR GEN_O_AGENDA;

CREATE GENERATOR GEN_O_SERVICO_ITEM;

CREATE INDEX IX_C_LANCAMENTOS_DATAL ON C_LANCAMENTOS (COD_EMP, DATAL);

CREATE INDEX IX_C_LANCAMENTOS_CONTA ON C_LANCAMENTOS (COD_EMP, N_CONTA, DATAL);

CREATE DESCENDING INDEX IX_C_LANCAMENTOS_NUMERO ON C_LANCAMENTOS COMPUTED BY (LPAD(COD_EMP, 11, '0') || LPAD(EXTRACT(YEAR FROM DATAL), 4, '0') || LPAD(N_LANCE + 2147483648, 10, '0'));

CREATE INDEX IX_C_PLANOAUX_ANO ON C_PLANOAUX (COD_EMP, ANO, N_CONTA);

CREATE UNIQUE INDEX UQ_C_PLANO_REDUZ ON C_PLANO COMPUTED BY (IIF(TRIM(REDUZ) = '', NULL, COD_EMP || '/' || TRIM(TRAILING FROM REDUZ)));

CREATE INDEX IX_C_CONC_CONTA ON C_CONC (COD_EMP, N_CONTA);

CREATE INDEX IX_C_LANCAL_DATAL ON C_LANCAL (COD_EMP, DATAL);

CREATE INDEX IX_C_DFC_METODO ON C_DFC (COD_EMP, METODO);

CREATE INDEX IX_P_MOVIMENTACAO_DATAM ON P_MOVIMENTACAO (COD_EMP, DATAM);

CREATE INDEX IX_P_MOVIMENTACAO_MAT ON P_MOVIMENTACAO (COD_EMP, MAT, DATAM);

CREATE INDEX IX_P_PROVENTOS_DATAP ON P_PROVENTOS (COD_EMP, DATAP);

CREATE INDEX IX_P_PROVENTOS_MAT ON P_PROVENTOS (COD_EMP, MAT, DATAP);

CREATE INDEX IX_F_ENTRADA_DATAE ON F_ENTRADA (COD_EMP, DATAE);

CREATE INDEX IX_F_ENTRADA_NNF ON F_ENTRADA (COD_EMP, NNF);

CREATE INDEX IX_F_ENTRADA_BEM_CONTA ON F_ENTRADA_BEM (COD_EMP, N_CONTA);

CREATE INDEX IX_F_ENTRADA_BEM_ENTRADA ON F_ENTRADA_BEM (ID_ENTRADA);

CREATE INDEX IX_F_ENTRADA_DUPL_ENTRADA ON F_ENTRADA_DUPL (ID_ENTRADA);

CREATE INDEX IX_F_ENTRADA_PRODUTOS_ENTRADA ON F_ENTRADA_PRODUTOS (ID_ENTRADA);

CREATE INDEX IX_F_ENTRADA_SITR_ENTRADA ON F_ENTRADA_SITR (ID_ENTRADA);

CREATE INDEX IX_F_SAIDA_DATAS ON F_SAIDA (COD_EMP, DATAS);

CREATE INDEX IX_F_SAIDA_NNF ON F_SAIDA (COD_EMP, NNF);

CREATE INDEX IX_F_SAIDA_CHAVE ON F_SAIDA (COD_EMP, CHAVE);

CREATE INDEX IX_F_SAIDA_FATU_SAIDA ON F_SAIDA_FATU (ID_SAIDA);

CREATE INDEX IX_F_SAIDA_PRODUTOS_SAIDA ON F_SAIDA_PRODUTOS (ID_SAIDA);

CREATE INDEX IX_F_SAIDA_SITR_SAIDA ON F_SAIDA_SITR (ID_SAIDA);

CREATE INDEX IX_F_AIDF_ESPECIE ON F_AIDF (COD_EMP, ESPECIE, SERIE);

CREATE INDEX IX_F_NATU_DESCRICAO ON F_NATU (COD_EMP, DESCRICAO);

CREATE INDEX IX_O_SERVICO_DATA ON O_SERVICO (COD_EMP, DATA);

CREATE INDEX IX_O_SERVICO_FATU_SERVICO ON O_SERVICO_FATU (ID_SERVICO);

CREATE INDEX IX_O_SERVICO_ITEM_SERVICO ON O_SERVICO_ITEM (ID_SERVICO);

CREATE UNIQUE INDEX UQ_X_CAX_ANO ON X_CAX (COD_EMP, ANO, COD_CONTA);

CREATE INDEX IX_X_CAP_EMP ON X_CAP (COD_EMP, COD_CONTA);

CREATE INDEX IX_X_CHI_EMP ON X_CHI (COD_EMP, COD_LOTE);

CREATE INDEX IX_X_CON_EMP ON X_CON (COD_EMP, NUM_CONTA);

CREATE INDEX IX_X_CPR_VENCIMENTO ON X_CPR (COD_EMP, VENCIMENTO);

CREATE INDEX IX_X_CPR_PAGAMENTO ON X_CPR (COD_EMP, DATA_PAGAMENTO);

CREATE INDEX IX_M_APARTAMENTO_EMP ON M_APARTAMENTO (COD_EMP);

CREATE INDEX IX_M_GAS_MES_DATAL ON M_GAS_MES (COD_EMP, DATAL);

CREATE INDEX IX_M_ORCAMENTO_DATAL ON M_ORCAMENTO (COD_EMP, DATAL);

CREATE INDEX IX_M_ORCA_MES_DATAL ON M_ORCA_MES (COD_EMP, DATAL);

CREATE UNIQUE INDEX UQ_M_APARTAMENTO_NUMAPT ON M_APARTAMENTO (COD_EMP, NUMAPT);

CREATE INDEX IX_X_CPR_NUMAPT ON X_CPR (COD_EMP, NUMAPT);

CREATE INDEX IX_X_BOL_ESTACAO ON X_BOL (ESTACAO, ORDEM);

CREATE INDEX IX_X_CPR_NOSSO_NUM ON X_CPR (NOSSO_NUM);

CREATE INDEX IX_X_CPR_CLIENTE ON X_CPR (COD_EMP, COD_CLIENTE);

CREATE INDEX IX_O_EMPRESA_CNPJ1 ON O_EMPRESA (CNPJ1);

CREATE UNIQUE INDEX UQ_P_2210_ACIDENTE_ID ON P_2210_ACIDENTE (COD_EMP, ID);

CREATE UNIQUE INDEX UQ_P_2220_SAUDE_ID ON P_2220_SAUDE (COD_EMP, ID);

CREATE UNIQUE INDEX UQ_P_2240_AGNOCIVO_ID ON P_2240_AGNOCIVO (COD_EMP, ID);

CREATE UNIQUE INDEX UQ_P_2241_PERI_ID ON P_2241_PERI (COD_EMP, ID);
